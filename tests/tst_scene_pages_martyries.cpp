/*
 * Tests the martyries page through the shared scene: that its pictures are built and read only
 * when first shown, that a Picture whose file cannot be drawn shows a light placeholder box, where
 * every tab, strip key, mode panel and picture lies on the page, the tab texts, and what pressing
 * tabs and keys does. The modes() table drives the data rows for panels, pictures and the 48
 * signature keys. Presses go through the window at the centre of a rectangle that s().rectOnPage
 * gives in page units. After each press, the tests check which lines reached s().link.lines, which
 * pages and mode panels are visible, and which keyboard panels are shown.
 */
#include "SceneTest.h"
#include "drawing/PictureProvider.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QThreadPool>

namespace {

// The page's item name: it is passed to rectOnPage and pressOnPage, and it is what visiblePages()
// must hold once the page is open.
const QString kPage = QStringLiteral("Panelmartyries");

// One signature key: its item name and its top-left corner in panel units. Adding kPanelOrigin
// gives its place on the page; for example, ark1 at (55, 45) lies at (90, 105) on the page.
struct Key {
    const char *name;
    int x;
    int y;
};

// One mode: the tab that shows it, its panel, and the picture drawn on the panel. keyWidth applies
// to every key of the mode and is 119 only for hx6. Every key is 60 high, as
// signatureKeySendsItsWord_data builds it.
struct Mode {
    const char *tab;
    const char *panel;
    const char *picture;
    int keyWidth;
    QList<Key> keys;
};

// The eight modes as the page lays them out: tab, panel, picture, and the top-left corner of
// each signature key in panel units.
const QList<Mode> &modes() {
    // Built once, on the first call, and handed out by reference. The key counts per mode are 6,
    // 5, 4, 8, 4, 8, 8 and 5, which add up to the 48 that signatureKeySendsItsWord_data checks.
    static const QList<Mode> table{
        {"hx1",
         "Panelhxos_a",
         "Image18",
         112,
         {{"ark1", 55, 45},
          {"ark2", 175, 45},
          {"ark3", 56, 106},
          {"ark5", 175, 107},
          {"ark4", 56, 170},
          {"ark6", 174, 171}}},
        {"hx2",
         "Panelhxos_b",
         "Image19",
         112,
         {{"ark7", 57, 46},
          {"ark8", 175, 46},
          {"ark10", 57, 107},
          {"ark11", 175, 107},
          {"ark9", 57, 170}}},
        {"hx3",
         "Panelhxos_c",
         "Image20",
         112,
         {{"ark12", 57, 48}, {"ark13", 176, 47}, {"ark14", 57, 108}, {"ark15", 176, 108}}},
        {"hx4",
         "Panelhxos_d",
         "Image26",
         112,
         {{"ark16", 58, 23},
          {"ark17", 176, 24},
          {"ark18", 57, 87},
          {"ark19", 175, 87},
          {"ark20", 58, 151},
          {"ark21", 176, 151},
          {"ark23", 58, 215},
          {"ark22", 176, 215}}},
        {"hx5",
         "Panelhxos_pla",
         "Image27",
         112,
         {{"ark24", 58, 47}, {"ark25", 177, 47}, {"ark26", 58, 109}, {"ark27", 177, 109}}},
        {"hx6",
         "Panelhxos_plb",
         "Image28",
         119,
         {{"ark28", 53, 26},
          {"ark29", 178, 26},
          {"ark30", 52, 87},
          {"ark31", 177, 87},
          {"ark32", 52, 149},
          {"ark33", 177, 149},
          {"ark34", 52, 210},
          {"ark35", 177, 210}}},
        {"hx7",
         "Panelhxos_varys",
         "Image29",
         112,
         {{"ark36", 58, 26},
          {"ark37", 177, 25},
          {"ark38", 57, 87},
          {"ark39", 176, 87},
          {"ark40", 57, 150},
          {"ark41", 176, 150},
          {"ark42", 57, 212},
          {"ark43", 176, 211}}},
        {"hx8",
         "Panelhxos_pld",
         "Image30",
         112,
         {{"ark44", 59, 46},
          {"ark46", 178, 47},
          {"ark47", 59, 109},
          {"ark48", 178, 108},
          {"ark45", 59, 170}}},
    };
    return table;
}

// The mode panels lie at (35, 60) on the page.
constexpr QPointF kPanelOrigin(35, 60);

} // namespace

// Has no constructor of its own, so the scene comes from SceneTest's default setup.
class ScenePagesMartyriesTest : public SceneTest {
    Q_OBJECT

private:
    // Names the panels in table order, so a comparison fails on a second visible panel as well as
    // on a wrong one. It dereferences each panel item directly, so every mode panel must already
    // be built.
    QStringList visibleModePanels() const {
        QStringList shown;
        for (const Mode &mode : modes()) {
            if (s().item(mode.panel)->isVisible())
                shown.append(mode.panel);
        }
        return shown;
    }

    // Returns -1 while the item has not been built. Otherwise it returns the QtQuick Image status:
    // 0 Null (never read), 1 Ready, 2 Loading, 3 Error.
    int imageStatus(const QString &picture) const {
        QQuickItem *item = s().item(picture);
        return item ? item->property("status").toInt() : -1;
    }

    // If the check fails, QCOMPARE returns only from this helper, but the test is still marked
    // failed.
    void openPage() {
        pressItem(s().window(), "martyriesshow");
        QCOMPARE(s().visiblePages(), QStringList{kPage});
    }

    void pressTab(const QString &tab) {
        // Through the window, at the tab's centre.
        s().pressOnPage(kPage, s().rectOnPage(kPage, tab).center());
    }

private slots:

    // The first half checks that pictures are read lazily, the second that they are read at their
    // on-screen size.
    void picturesReadWhenFirstShown() {
        // Nothing of the hidden page is built, let alone read, at start-up.
        QCOMPARE(imageStatus("Image31"), -1);
        for (const Mode &mode : modes())
            QCOMPARE(imageStatus(mode.picture), -1);

        openPage();
        QCOMPARE(visibleModePanels(), QStringList{"Panelhxos_a"});
        QTRY_COMPARE(imageStatus("Image31"), 1); // Image.Ready
        QTRY_COMPARE(imageStatus("Image18"), 1);
        // The other seven pictures are built with the page but stay Null (0) because their panels
        // are hidden.
        for (const Mode &mode : modes().mid(1))
            QCOMPARE(imageStatus(mode.picture), 0);

        // Read at the size it covers on screen.
        const float sx = s().client->scaling()->sx();
        const float sy = s().client->scaling()->sy();
        // The requested size is the page rectangle scaled and rounded up. With sx = 1.5 and sy =
        // 1.5, 326×259 becomes 489×389, since 388.5 rounds up.
        QCOMPARE(PageScene::imageOf(s().item("Image18"))->property("sourceSize").toSize(),
                 QSize(qCeil(326 * sx), qCeil(259 * sy)));
        QCOMPARE(PageScene::imageOf(s().item("Image31"))->property("sourceSize").toSize(),
                 QSize(qCeil(376 * sx), qCeil(57 * sy)));

        // Switching to hx7 reads Image29 only; Image19 of the unvisited hx2 stays unread, and the
        // tab sends no line.
        pressTab("hx7");
        QTRY_COMPARE(imageStatus("Image29"), 1);
        QCOMPARE(imageStatus("Image19"), 0);
        QVERIFY(s().link.lines.isEmpty());
    }

    void pictureOrPlaceholder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("placeholder");
        QTest::newRow("drawn") << "Image30" << false;
        QTest::newRow("not drawn yet") << "Image99" << true;
    }

    // A picture whose file is not there stands as a plain light box in its rectangle.
    void pictureOrPlaceholder() {
        QFETCH(QString, name);
        QFETCH(bool, placeholder);
        QThreadPool drawing; // goes after the engine, as in the window
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        // The pictures come as the window's engine gives them.
        engine.addImageProvider("pictures", new PictureProvider(drawing));
        QQmlComponent component(&engine);
        // The expected warning must be registered before create() runs, because that is when the
        // failed draw warns.
        if (placeholder)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("No picture Image99 can be drawn"));
        component.setData(QString("import QtQuick\nimport QsClient\n"
                                  "Picture { name: \"%1\"; width: 326; height: 259 }")
                              .arg(name)
                              .toUtf8(),
                          QUrl());
        // Declared after the engine, so the object is deleted before the engine that made it.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *picture = qobject_cast<QQuickItem *>(object.get());
        // Waits out Loading, after which only Ready (1) or Error (3) is accepted.
        QTRY_VERIFY(picture->property("status").toInt() != 2);              // not Image.Loading
        QCOMPARE(picture->property("status").toInt(), placeholder ? 3 : 1); // Error or Ready
        // The placeholder exists in both cases and only its visibility differs. It always fills
        // the Picture's 326×259.
        QQuickItem *box = PageScene::placeholderOf(picture);
        QVERIFY(box);
        QCOMPARE(box->isVisible(), placeholder);
        QCOMPARE(box->size(), QSizeF(326, 259));
    }

    void layoutOfThePage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("rect");

        // Every expected rectangle is in page units.
        QTest::newRow("Image31") << "Image31" << QRectF(17, 376, 376, 57);
        QTest::newRow("Button1") << "Button1" << QRectF(62, 520, 281, 49);
        const int tabX[] = {7, 56, 106, 156, 206, 256, 306, 356};
        for (int i = 0; i < 8; ++i) {
            const QString tab = QString("hx%1").arg(i + 1);
            QTest::newRow(qPrintable(tab)) << tab << QRectF(tabX[i], 2, 48, 48);
        }
        const int stripX[] = {23, 79, 128, 176, 224, 272, 321};
        const int stripW[] = {56, 48, 48, 48, 48, 48, 67};
        for (int i = 0; i < 7; ++i) {
            const QString key = QString("mh%1").arg(i + 1);
            QTest::newRow(qPrintable(key)) << key << QRectF(stripX[i], 378, stripW[i], 48);
        }
        for (const Mode &mode : modes()) {
            // All eight panels share one rectangle. Each picture sits at panel offset (9, 18), so
            // it is expected at (44, 78, 326, 259).
            QTest::newRow(mode.panel) << mode.panel << QRectF(35, 60, 345, 300);
            QTest::newRow(mode.picture)
                << mode.picture << QRectF(kPanelOrigin + QPointF(9, 18), QSizeF(326, 259));
        }
    }

    void layoutOfThePage() {
        QFETCH(QString, name);
        QFETCH(QRectF, rect);
        // Builds hidden pages too, so their items can be measured without opening the page.
        s().buildEveryPage();
        QVERIFY(s().item(name));
        QCOMPARE(s().rectOnPage(kPage, name), rect);
    }

    void tabTexts_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("text");

        QTest::newRow("hx1") << "hx1"
                             << "α'";
        QTest::newRow("hx2") << "hx2"
                             << "β'";
        QTest::newRow("hx3") << "hx3"
                             << "γ'";
        QTest::newRow("hx4") << "hx4"
                             << "δ'";
        QTest::newRow("hx5") << "hx5"
                             << "πλ α'";
        QTest::newRow("hx6") << "hx6"
                             << "πλ β'";
        QTest::newRow("hx7") << "hx7"
                             << "βαρύς";
        QTest::newRow("hx8") << "hx8"
                             << "πλ δ'";
    }

    void tabTexts() {
        QFETCH(QString, tab);
        QFETCH(QString, text);
        s().buildEveryPage();
        QCOMPARE(s().item(tab)->property("text").toString(), text);
        // The return button's text is checked on every row.
        QCOMPARE(s().item("Button1")->property("text").toString(), QString("Επιστροφή"));
    }

    void tabShowsOnePanelAndSurvivesARoundTrip_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("panel");
        for (const Mode &mode : modes())
            QTest::newRow(mode.tab) << mode.tab << mode.panel;
    }

    void tabShowsOnePanelAndSurvivesARoundTrip() {
        QFETCH(QString, tab);
        QFETCH(QString, panel);
        openPage();
        // Coming from another mode than the tab's own.
        pressTab(tab == "hx8" ? "hx1" : "hx8");
        pressTab(tab);
        QCOMPARE(visibleModePanels(), QStringList{panel});
        // Pressing the tab that is already shown must keep its panel rather than toggle it off.
        pressTab(tab);
        QCOMPARE(visibleModePanels(), QStringList{panel});

        // The return button goes back to Panel1; reopening the page must keep the last chosen
        // mode.
        pressItem(s().window(), "Button1");
        QCOMPARE(s().visiblePages(), QStringList{"Panel1"});
        openPage();
        QCOMPARE(visibleModePanels(), QStringList{panel});
        // Tabs and the return button send nothing.
        QVERIFY(s().link.lines.isEmpty());
        QVERIFY(s().boxTexts.isEmpty());
    }

    void signatureKeySendsItsWord_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QRectF>("rect");

        // Counting the rows makes a key added to or dropped from the table fail here.
        int count = 0;
        for (const Mode &mode : modes()) {
            for (const Key &key : mode.keys) {
                QTest::newRow(key.name)
                    << mode.tab << mode.panel << key.name
                    << QRectF(kPanelOrigin + QPointF(key.x, key.y), QSizeF(mode.keyWidth, 60));
                ++count;
            }
        }
        QCOMPARE(count, 48);
    }

    void signatureKeySendsItsWord() {
        QFETCH(QString, tab);
        QFETCH(QString, panel);
        QFETCH(QString, key);
        QFETCH(QRectF, rect);
        openPage();
        pressTab(tab);
        QCOMPARE(s().rectOnPage(kPage, key), rect);

        // Presses through the window at the rectangle's centre, so the key must be the topmost
        // item there.
        s().pressOnPage(kPage, rect.center());
        QCOMPARE(s().link.lines, QStringList{"sent " + key});
        // The page and its mode stay as they are.
        QCOMPARE(s().visiblePages(), QStringList{kPage});
        QCOMPARE(visibleModePanels(), QStringList{panel});
    }

    void keysOfHiddenPanelsTakeNoPress() {
        openPage();
        // With α' shown, a point over δ' key ark16 that no α' key covers: the visible panel
        // takes the press and does nothing.
        s().pressOnPage(kPage, kPanelOrigin + QPointF(100, 30));
        QVERIFY(s().link.lines.isEmpty());
        QCOMPARE(visibleModePanels(), QStringList{"Panelhxos_a"});
    }

    void stripKeySendsItsWord_data() {
        QTest::addColumn<QString>("key");
        for (int i = 1; i <= 7; ++i)
            QTest::newRow(qPrintable(QString("mh%1").arg(i))) << QString("mh%1").arg(i);
    }

    void stripKeySendsItsWord() {
        QFETCH(QString, key);
        KeyboardState &keyboard = *s().client->keyboard();
        // Puts the keyboard page on its second sets first, so that the reset caused by a strip key
        // can be seen.
        PageScene::openEverySecondSet(*s().client);
        QCOMPARE(keyboard.shownPanels(),
                 (QStringList{"PanelKatavasi2", "PanelPoiotitas2", "PanelIson2", "Panelanavasi2",
                              "PanelMartyries2", "Panelfthores", "Panelmetra", "Panelasterakia",
                              "Panelendikseis", "Panelyfeseis2", "Panelentasi", "Panelpena"}));

        openPage();
        // A mode other than the first is shown, so the last check proves the strip key leaves the
        // mode as it is.
        pressTab("hx6");
        s().pressOnPage(kPage, s().rectOnPage(kPage, key).center());
        QCOMPARE(s().link.lines, QStringList{"sent " + key});
        // The hidden keyboard page is back to its first sets, as after a sign pressed there;
        // nothing on this page changes.
        // The four pairs back on their first sets, five pop-up groups closed; the second
        // signatures set and the two groups the sign reset leaves open stay.
        QCOMPARE(keyboard.shownPanels(),
                 (QStringList{"PanelIson1", "PanelKatavasi1", "Panelanavasi1", "PanelPoiotitas1",
                              "PanelMartyries2", "Panelfthores", "Panelyfeseis2"}));
        QCOMPARE(s().visiblePages(), QStringList{kPage});
        QCOMPARE(visibleModePanels(), QStringList{"Panelhxos_plb"});
    }

    // In contrast to the strip keys, a signature key leaves the panels shown on the keyboard page
    // exactly as they were.
    void signatureKeysLeaveTheKeyboardPageAsItWas() {
        KeyboardState &keyboard = *s().client->keyboard();
        PageScene::openEverySecondSet(*s().client);
        const QStringList before = keyboard.shownPanels();
        openPage();
        s().pressOnPage(kPage, s().rectOnPage(kPage, "ark1").center());
        QCOMPARE(s().link.lines, QStringList{"sent ark1"});
        QCOMPARE(keyboard.shownPanels(), before);
    }
};

QTEST_MAIN(ScenePagesMartyriesTest)
#include "tst_scene_pages_martyries.moc"

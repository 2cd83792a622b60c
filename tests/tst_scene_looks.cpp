#include "SceneTest.h"
#include "drawing/Look.h"

#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>

Q_DECLARE_METATYPE(LookName)

namespace {

// The greys of a picture of the window: how light it is on average (0 black, 1 white), and the
// share of its pixels that lie in fields of mid tones, neither near black nor near white: a
// pixel whose neighbours are of its own tone, so that the smoothed edges of ink are not counted,
// only grey fields and pastel keys.
struct Greys {
    double mean = 0;
    double midFields = 0;
};

Greys greysOf(const QImage &picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const auto luma = [&image](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return (0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c)) / 255;
    };
    Greys greys;
    qint64 count = 0;
    qint64 mid = 0;
    double sum = 0;
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            const double l = luma(x, y);
            sum += l;
            ++count;
            if (l <= 0.15 || l >= 0.85)
                continue;
            bool flat = true;
            for (const auto &[dx, dy] : {std::pair(-1, 0), {1, 0}, {0, -1}, {0, 1}})
                flat = flat && std::abs(luma(x + dx, y + dy) - l) < 0.02;
            mid += flat ? 1 : 0;
        }
    }
    greys.mean = count ? sum / count : 0;
    greys.midFields = count ? double(mid) / count : 0;
    return greys;
}

} // namespace

// The window in each look, as the user sees it: rendered, and judged by its greys; and a change
// of look while the client runs, which redraws at once and leaves everything else as it was.
class SceneLooksTest : public SceneTest {
    Q_OBJECT

public:
    SceneLooksTest() : SceneTest({PageScene::Boxes::LeftOpen, PageScene::kRestoredSize, true}) {}

private:
    Look *look() const { return s().scene->look(); }

    // Every picture shown on the page, read in the look's own drawing and drawn.
    void waitForPictures(const QString &page) {
        const QString folder = look()->pictures().chopped(look()->pictures().isEmpty() ? 0 : 1);
        QList<QQuickItem *> pictures;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (item->inherits("QQuickImage") && item->isVisible() &&
                item->property("source").toString().startsWith("image://pictures/"))
                pictures.append(item);
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(s().item(page));
        QVERIFY(!pictures.isEmpty());
        for (QQuickItem *picture : pictures) {
            const QString source = picture->property("source").toString();
            QVERIFY2(folder.isEmpty() ? source.count('/') == 3
                                      : source.startsWith("image://pictures/" + folder + "/"),
                     qPrintable(source));
            // Image.Ready
            QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 1, 10000);
        }
    }

    QImage grabbed() {
        QSignalSpy drawn(window(), &QQuickWindow::afterRendering);
        window()->update();
        drawn.wait(2000);
        return window()->grabWindow();
    }

private slots:
    // The keyboard and settings pages in each look: the light look as it always was, the dark
    // look dark, and the looks of higher contrast without fields of mid tones: only ink and
    // field, and the smoothed edges between them.
    void greysOfEachLook_data() {
        QTest::addColumn<LookName>("lookName");
        QTest::addColumn<QString>("page");
        QTest::addColumn<double>("lightest");
        QTest::addColumn<double>("darkest");
        QTest::addColumn<double>("mostMidFields");

        const struct {
            LookName look;
            const char *name;
            double darkest, lightest, mostMidFields;
        } looks[] = {
            {LookName::Light, "light", 0.7, 1.0, 1.0},
            {LookName::Dark, "dark", 0.0, 0.3, 1.0},
            {LookName::HighContrast, "high-contrast", 0.8, 1.0, 0.02},
            {LookName::HighContrastDark, "high-contrast-dark", 0.0, 0.2, 0.02},
        };
        for (const auto &each : looks) {
            for (const char *page : {"Panel1", "Panel5"})
                QTest::addRow("%s, %s", each.name, page)
                    << each.look << page << each.lightest << each.darkest << each.mostMidFields;
        }
    }

    void greysOfEachLook() {
        QFETCH(LookName, lookName);
        QFETCH(QString, page);
        QFETCH(double, lightest);
        QFETCH(double, darkest);
        QFETCH(double, mostMidFields);

        s().scene->chooseLook(lookName);
        QCOMPARE(look()->look(), lookName);
        if (page == "Panel5")
            client()->pages()->showSettingsPage();
        QTRY_COMPARE(s().visiblePages(), QStringList{page});
        if (page == "Panel1")
            waitForPictures(page);
        const Greys greys = greysOf(grabbed());
        qInfo("%s: mean grey %.3f, in fields of mid tones %.3f", QTest::currentDataTag(),
              greys.mean, greys.midFields);
        QVERIFY2(greys.mean >= darkest && greys.mean <= lightest, QTest::currentDataTag());
        QVERIFY2(greys.midFields <= mostMidFields, QTest::currentDataTag());
    }

    // A change of look while the client runs: the page shown, an open box, the typed address and
    // a finger held on a key all stay as they were, and the window and its pictures are drawn
    // in the new look at once.
    void aChangeOfLookKeepsEverything() {
        client()->pages()->showSettingsPage();
        const auto fieldColours = [this] {
            QList<QColor> colours;
            for (const char *field : {"Edit2", "Edit3"}) {
                QQuickItem *edit = s().item(field);
                colours << edit->property("background")
                               .value<QQuickItem *>()
                               ->property("color")
                               .value<QColor>()
                        << edit->property("color").value<QColor>();
            }
            return colours << window()->color();
        };
        const QList<QColor> lightFields = fieldColours();
        client()->fields()->setHost("192.168.1.20");
        QQuickItem *button4 = s().item("Button4");
        QVERIFY(button4);
        const QColor faceBefore = look()->keyFace();

        // Looked at while the box is open; the box is closed whatever was seen.
        QStringList boxesOpen, pagesShown;
        QColor windowColour, face, boxColour, boxTextColour, lightBoxColour;
        QTimer::singleShot(0, this, [&] {
            QObject *lightBox = window()->findChild<QObject *>("messageBox");
            if (auto *ground =
                    lightBox ? lightBox->property("background").value<QQuickItem *>() : nullptr)
                lightBoxColour = ground->property("color").value<QColor>();
            s().scene->chooseLook(LookName::Dark);
            boxesOpen = s().boxes.openTexts();
            pagesShown = s().visiblePages();
            windowColour = window()->color();
            face = look()->keyFace();
            QObject *box = window()->findChild<QObject *>("messageBox");
            if (auto *ground = box ? box->property("background").value<QQuickItem *>() : nullptr)
                boxColour = ground->property("color").value<QColor>();
            if (QQuickItem *text =
                    box ? PageScene::findDrawn(window()->contentItem()->window()->contentItem(),
                                               "messageText")
                        : nullptr)
                boxTextColour = text->property("color").value<QColor>();
            s().boxes.accept();
        });
        s().boxes.showMessage("κείμενο");
        QCOMPARE(boxesOpen, QStringList{"κείμενο"});
        // The light look's box is the toolkit's white one, as it always was.
        QCOMPARE(lightBoxColour, QColor(Qt::white));
        QCOMPARE(pagesShown, QStringList{"Panel5"});
        QCOMPARE(windowColour, Look::coloursOf(LookName::Dark).window);
        // The box too, drawn by the toolkit's controls in the window's palette.
        QCOMPARE(boxColour, Look::coloursOf(LookName::Dark).window);
        QCOMPARE(boxTextColour, Look::coloursOf(LookName::Dark).windowText);
        QVERIFY(face != faceBefore);
        QCOMPARE(client()->fields()->host(), QString("192.168.1.20"));
        // The settings page's controls, built before the change, in the new look.
        for (const char *field : {"Edit2", "Edit3"}) {
            QQuickItem *frame = s().item(field)->property("background").value<QQuickItem *>();
            QCOMPARE(frame->property("color").value<QColor>(),
                     Look::coloursOf(LookName::Dark).base);
            QCOMPARE(s().item(field)->property("color").value<QColor>(),
                     Look::coloursOf(LookName::Dark).text);
        }

        client()->pages()->showKeyboardPage();
        const QPointF backspace = s().centreOf("SpeedButton35");
        fingerDown(0, backspace);
        s().scene->chooseLook(LookName::HighContrast);
        fingerUp(0, backspace);
        QCOMPARE(s().link.lines, QStringList{"sent SpeedButton35"});
        waitForPictures("Panel1");

        // Back to the light look: the controls as they were before any change.
        s().scene->chooseLook(LookName::Light);
        client()->pages()->showSettingsPage();
        QCOMPARE(fieldColours(), lightFields);
    }
};

QTEST_MAIN(SceneLooksTest)
#include "tst_scene_looks.moc"

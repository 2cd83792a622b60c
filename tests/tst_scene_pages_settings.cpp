#include "SceneTest.h"
#include "TestFiles.h"
#include "desktop/InterfaceLanguage.h"

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

const QString kPage = QStringLiteral("Panel5");

// The same rectangle, but for the rounding of the scales (single precision) it is mapped through.
bool sameRect(const QRectF &a, const QRectF &b) {
    const auto near = [](qreal x, qreal y) { return qAbs(x - y) < 1e-4; };
    return near(a.left(), b.left()) && near(a.top(), b.top()) && near(a.right(), b.right()) &&
           near(a.bottom(), b.bottom());
}

} // namespace

class ScenePagesSettingsTest : public SceneTest {
    Q_OBJECT

public:
    ScenePagesSettingsTest()
        : SceneTest({PageScene::Boxes::AnsweredWithOk, PageScene::kRestoredSize, true}) {}

private:
    QString text(const QString &name) { return s().item(name)->property("text").toString(); }
    // Typed key by key into the item with the focus, as QTest::keyClicks does for widgets.
    void typeText(const char *text) {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(s().window(), *c);
    }
    QString iniPath() { return s().documents.filePath("QS.INI"); }

    // The log's scrolled view and where it is scrolled to.
    QQuickItem *logView() {
        return s().item("Memo1View")->property("contentItem").value<QQuickItem *>();
    }
    QPointF logScroll() {
        return {logView()->property("contentX").toReal(), logView()->property("contentY").toReal()};
    }
    // Where the log draws the cursor at a position of its text, in the log's own units.
    QRectF logCursorRect(int position) {
        QRectF cursor;
        QMetaObject::invokeMethod(s().item("Memo1"), "positionToRectangle",
                                  Q_RETURN_ARG(QRectF, cursor), Q_ARG(int, position));
        return cursor;
    }
    // Whether the whole of a line of the log (counted from 0) lies inside the box.
    bool logLineShown(int line) {
        const QString log = text("Memo1");
        int start = 0;
        for (int i = 0; i < line; ++i)
            start = log.indexOf('\n', start) + 1;
        const QRectF inBox = s().item("Memo1")->mapRectToItem(logView(), logCursorRect(start));
        return QRectF(0, 0, logView()->width(), logView()->height()).contains(inBox);
    }
    // Where the log stands, for a failure's message.
    QByteArray logPlace() {
        QQuickItem *view = logView();
        const QPointF scroll = logScroll();
        const int cursor = s().item("Memo1")->property("cursorPosition").toInt();
        return QString("scrolled to %1,%2 of %3x%4 in a %5x%6 box, cursor at y %7")
            .arg(scroll.x())
            .arg(scroll.y())
            .arg(view->property("contentWidth").toReal())
            .arg(view->property("contentHeight").toReal())
            .arg(view->width())
            .arg(view->height())
            .arg(logCursorRect(cursor).y())
            .toUtf8();
    }
    // Connection lines as the link appends them, numbered so that each can be told apart.
    void appendLogLines(int from, int to) {
        for (int i = from; i <= to; ++i)
            s().client->fields()->appendLogLine(QString(i % 2
                                                            ? "Client connected with server %1"
                                                            : "Client disconnected from server %1")
                                                    .arg(i));
    }
    // A finger laid on the log and drawn by the given distance in window pixels, in small steps,
    // then lifted; the box is left to come to rest.
    void panLog(QPointF by) {
        QQuickItem *view = logView();
        QPointF at = view->mapToScene(QPointF(view->width() / 2, view->height() / 2));
        fingerDown(0, at);
        const int steps = 10;
        for (int i = 0; i < steps; ++i) {
            QTest::qWait(10);
            at += by / steps;
            fingerMove(0, at);
        }
        QTest::qWait(100);
        fingerUp(0, at);
        // At rest: no longer moving, and back within its bounds (a rebound from beyond an end can
        // outlast the movement when the box is scrolled while the finger is down).
        QTRY_VERIFY2(!view->property("moving").toBool() &&
                         view->property("verticalOvershoot").toReal() == 0 &&
                         view->property("horizontalOvershoot").toReal() == 0,
                     logPlace());
    }

    void openPage() {
        pressItem(s().window(), "rythmiseisshow");
        QCOMPARE(s().visiblePages(), QStringList{kPage});
    }

    // Everything the page shows and the program keeps.
    QStringList snapshot() {
        ClientFields *f = s().client->fields();
        return {text("Edit2"),
                text("Edit3"),
                text("Memo1"),
                text("Label1"),
                s().item("ScreenOn")->property("checked").toString(),
                f->host(),
                f->port(),
                f->log(),
                QString::number(f->screenOn())};
    }

private slots:

    void layoutOfThePage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QString>("text");

        QTest::newRow("ConnectDisconnect")
            << "ConnectDisconnect" << QRectF(16, 16, 185, 41) << "Connect Disconnect";
        QTest::newRow("Edit2") << "Edit2" << QRectF(248, 8, 113, 32) << "127.0.0.1";
        QTest::newRow("Edit3") << "Edit3" << QRectF(264, 64, 73, 32) << "6000";
        QTest::newRow("ScreenOn") << "ScreenOn" << QRectF(40, 216, 193, 19)
                                  << "Οθόνη πάντα ανοιχτή";
        QTest::newRow("Button4") << "Button4" << QRectF(40, 280, 345, 57) << "Επιστροφή";
        QTest::newRow("Label1") << "Label1" << QRectF(156, 92, 61, 23) << "ok";
    }

    void layoutOfThePage() {
        QFETCH(QString, name);
        QFETCH(QRectF, rect);
        QFETCH(QString, text);
        QVERIFY(s().item(name));
        QCOMPARE(s().rectOnPage(kPage, name), rect);
        QCOMPARE(this->text(name), text);
        QCOMPARE(s().item("Label1")->isVisible(), false);
    }

    void logBoxLayout() {
        openPage();
        QQuickItem *memo = s().item("Memo1");
        // The box shows its lines unwrapped, as plain text, in its rectangle at (18, 122).
        QCOMPARE(memo->property("wrapMode").toInt(), 0);   // TextEdit.NoWrap
        QCOMPARE(memo->property("textFormat").toInt(), 0); // TextEdit.PlainText
        QCOMPARE(memo->property("readOnly").toBool(), false);
        QVERIFY(sameRect(QRectF(s().rectOnPage(kPage, "Memo1").topLeft(), QSizeF(383, 81)),
                         QRectF(18, 122, 383, 81)));
        QVERIFY(sameRect(s().rectOnPage(kPage, "Memo1View"), QRectF(18, 122, 383, 81)));
        QCOMPARE(s().item("ConnectDisconnect")->property("radius").toReal(), 3.0);
    }

    // However unevenly the page is stretched, the log's text and outline are drawn at one scale
    // across and down, the scale of every caption (the fields' here), in the log's rectangle.
    void logKeepsItsShape_data() {
        QTest::addColumn<QSize>("windowSize");
        for (const QSize size : {QSize(415, 710), QSize(769, 816), QSize(1920, 1200),
                                 QSize(1200, 1920), QSize(2560, 1600), QSize(800, 480)})
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }

    void logKeepsItsShape() {
        QFETCH(QSize, windowSize);
        QVERIFY(s().resizeTo(windowSize));
        openPage();
        appendLogLines(1, 2);
        // How wide and how high a square of the item's own units is drawn in the window.
        const auto drawnScale = [this](const QString &name) {
            const QRectF square = s().item(name)->mapRectToScene(QRectF(0, 0, 100, 100));
            return QSizeF(square.width() / 100, square.height() / 100);
        };
        const QSizeF log = drawnScale("Memo1");
        QVERIFY2(
            qFuzzyCompare(log.width(), log.height()),
            qPrintable(QString("log drawn %1 across, %2 down").arg(log.width()).arg(log.height())));
        const QSizeF caption = drawnScale("Edit2");
        QVERIFY(qFuzzyCompare(log.width(), caption.width()));
        // Its outline: one unit at that scale, never thinner than a pixel, all round the box.
        QQuickItem *frame = s().item("Memo1View")->property("background").value<QQuickItem *>();
        QVERIFY(frame);
        QCOMPARE(frame->property("border").value<QObject *>()->property("width").toReal() *
                     log.width(),
                 qMax(1.0, log.width()));
        const QRectF outline =
            frame->mapRectToItem(s().item(kPage), QRectF(0, 0, frame->width(), frame->height()));
        QVERIFY2(sameRect(outline, QRectF(18, 122, 383, 81)),
                 qPrintable(QString("outline at %1, %2, %3 x %4")
                                .arg(outline.x())
                                .arg(outline.y())
                                .arg(outline.width())
                                .arg(outline.height())));
        QVERIFY(sameRect(s().rectOnPage(kPage, "Memo1View"), QRectF(18, 122, 383, 81)));

        // As drawn: each side of the outline is as many pixels thick as the others, none lost.
        const QImage drawn = window()->grabWindow();
        const QRect box =
            frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height())).toAlignedRect();
        // Inked pixels from the edge inwards, across a few pixels each way, half-way along.
        const auto inkAcross = [&drawn](QPoint from, QPoint step) {
            int inked = 0;
            for (int i = -3; i <= 3; ++i) {
                const QPoint at = from + step * i;
                if (drawn.rect().contains(at) && qGray(drawn.pixel(at)) < 235)
                    ++inked;
            }
            return inked;
        };
        // Half-way down, and near the right end where the log's short lines leave no text.
        const int across = box.right() - box.width() / 8;
        const int left = inkAcross({box.left(), box.center().y()}, {1, 0});
        const int right = inkAcross({box.right(), box.center().y()}, {1, 0});
        const int top = inkAcross({across, box.top()}, {0, 1});
        const int bottom = inkAcross({across, box.bottom()}, {0, 1});
        const QString sides = QString("left %1, right %2, top %3, bottom %4 pixels")
                                  .arg(left)
                                  .arg(right)
                                  .arg(top)
                                  .arg(bottom);
        for (int side : {left, right, top, bottom})
            QVERIFY2(side >= 1 && qAbs(side - top) <= 1, qPrintable(sides));
        QVERIFY(logLineShown(1));
    }

    void logShowsItsNewestLine_data() {
        QTest::addColumn<bool>("pageOpenFirst");
        QTest::addRow("page open as the lines come") << true;
        QTest::addRow("page opened afterwards") << false;
    }

    void logShowsItsNewestLine() {
        QFETCH(bool, pageOpenFirst);
        if (pageOpenFirst)
            openPage();
        appendLogLines(1, 6);
        if (!pageOpenFirst)
            openPage();
        // Four lines fit the box: the sixth is in view, the first scrolled out of it.
        QVERIFY(logLineShown(5));
        QVERIFY(!logLineShown(0));
        QCOMPARE(text("Memo1").count('\n'), 5);
    }

    void logStaysWhereTheUserScrolledTo_data() {
        QTest::addColumn<bool>("cursorAtTheEnd");
        QTest::addRow("never typed in") << false;
        // Where the next line goes: the box must not scroll to show the cursor as it moves.
        QTest::addRow("cursor left at the end") << true;
    }

    void logStaysWhereTheUserScrolledTo() {
        QFETCH(bool, cursorAtTheEnd);
        openPage();
        appendLogLines(1, 6);
        if (cursorAtTheEnd) {
            pressItem(s().window(), "Memo1");
            QTest::keyClick(s().window(), Qt::Key_End, Qt::ControlModifier);
            pressItem(s().window(), "Edit3");
            QCOMPARE(s().item("Memo1")->property("cursorPosition").toInt(), text("Memo1").size());
        }
        QVERIFY(logLineShown(5));

        // A finger pulls the log down to its first line; the lines that come meanwhile do not
        // take the reader away from it.
        panLog(QPointF(0, 200));
        QVERIFY2(logLineShown(0), logPlace());
        const QPointF readingAt = logScroll();
        appendLogLines(7, 8);
        QCOMPARE(logScroll(), readingAt);
        QVERIFY2(logLineShown(0), logPlace());
        QVERIFY2(!logLineShown(7), logPlace());

        // Pushed back up to the end, the log follows its newest line again.
        panLog(QPointF(0, -400));
        QVERIFY2(logLineShown(7), logPlace());
        appendLogLines(9, 9);
        QVERIFY2(logLineShown(8), logPlace());
        QVERIFY(!s().item("Memo1")->hasActiveFocus());
    }

    // The box draws only the lines in view; those scrolled into view must be drawn then, from
    // the newest line of a long log back to its first.
    void logLinesScrolledIntoViewAreDrawn() {
        openPage();
        appendLogLines(1, 60);
        QQuickItem *view = logView();
        auto inkInView = [&] {
            QTest::qWait(50);
            const QImage shot = s().window()->grabWindow();
            const QRectF box = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
            const qreal dpr = shot.devicePixelRatio();
            int ink = 0;
            for (int y = int(box.top() * dpr) + 2; y < int(box.bottom() * dpr) - 2; ++y) {
                for (int x = int(box.left() * dpr) + 2; x < int(box.right() * dpr) - 12; ++x)
                    ink += qGray(shot.pixel(x, y)) < 128;
            }
            return ink;
        };
        QVERIFY(logLineShown(59));
        QVERIFY2(inkInView() > 100, "the newest lines");
        // A finger pulls the log down a little, then it is scrolled on to its middle and its
        // first line.
        panLog(QPointF(0, 60));
        QVERIFY(!logLineShown(59));
        QVERIFY2(inkInView() > 100, "lines just above the newest");
        const qreal bottom = view->property("contentHeight").toReal() - view->height();
        view->setProperty("contentY", bottom / 2);
        QVERIFY(!logLineShown(0) && !logLineShown(59));
        QVERIFY2(inkInView() > 100, "lines in the middle");
        view->setProperty("contentY", 0);
        QVERIFY(logLineShown(0));
        QVERIFY2(inkInView() > 100, "the first lines");
    }

    void logScrollBarOnceTallerThanTheBox_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("barShown");
        QTest::addRow("one line") << 1 << false;
        QTest::addRow("four lines, as many as the box holds") << 4 << false;
        QTest::addRow("five lines") << 5 << true;
        QTest::addRow("twelve lines") << 12 << true;
    }

    void logScrollBarOnceTallerThanTheBox() {
        QFETCH(int, lines);
        QFETCH(bool, barShown);
        openPage();
        appendLogLines(1, lines);
        QQuickItem *view = logView();
        QCOMPARE(view->property("contentHeight").toReal() > view->height(), barShown);
        // The bar stays in sight while the log is taller, not only while it moves.
        QQuickItem *bar = s().item("Memo1VerticalBar");
        QVERIFY(bar);
        QQuickItem *handle = bar->property("contentItem").value<QQuickItem *>();
        QCOMPARE(bar->isVisible() && bar->property("size").toReal() < 1 && handle->opacity() > 0,
                 barShown);
        QCOMPARE(int(bar->property("orientation").toInt()), int(Qt::Vertical));
        // The bar's share of its length is the share of the log in view.
        if (barShown)
            QCOMPARE(bar->property("size").toReal(),
                     view->height() / view->property("contentHeight").toReal());
    }

    void longLogLineStaysUnwrappedAndPansSideways() {
        openPage();
        const QString wide = QString("Client connected with server ").repeated(6);
        s().client->fields()->appendLogLine(wide);
        appendLogLines(1, 1);
        QQuickItem *memo = s().item("Memo1");
        QCOMPARE(memo->property("lineCount").toInt(), 2);
        QVERIFY(logView()->property("contentWidth").toReal() > logView()->width());
        QCOMPARE(logScroll().x(), 0.0);
        panLog(QPointF(-150, 0));
        QVERIFY(logScroll().x() > 0);
        QCOMPARE(text("Memo1"), wide + "\nClient connected with server 1");
    }

    void logKeepsStillWhileTheUserTypes() {
        openPage();
        appendLogLines(1, 6);
        // A tap in the box puts the cursor on a line in view; the user types there.
        pressItem(s().window(), "Memo1");
        QVERIFY(s().item("Memo1")->hasActiveFocus());
        typeText("abc");
        const QPointF typingAt = logScroll();
        const QString typed = text("Memo1");
        QVERIFY(typed.contains("abc"));

        // A line appended meanwhile neither moves the box nor the cursor: typing goes on where
        // it was, and the line comes after everything.
        appendLogLines(7, 7);
        QCOMPARE(logScroll(), typingAt);
        typeText("d");
        QCOMPARE(text("Memo1"),
                 QString(typed).replace("abc", "abcd") + "\nClient connected with server 7");
        QCOMPARE(s().client->fields()->log(), text("Memo1"));
    }

    void openingAndLeavingChangesNothing() {
        ClientFields *f = s().client->fields();
        f->setHost("qs-editor.lan");
        f->setPort("6001");
        f->setScreenOn(false);
        f->appendLogLine("Client connected with server");
        const QStringList before = snapshot();

        openPage();
        QCOMPARE(snapshot(), before);
        pressItem(s().window(), "Button4");
        QCOMPARE(s().visiblePages(), QStringList{"Panel1"});
        QCOMPARE(snapshot(), before);
        QVERIFY(s().link.lines.isEmpty());
        QVERIFY(s().boxTexts.isEmpty());
    }

    void typedLogLineStaysAndGoesNowhere() {
        ClientFields *f = s().client->fields();
        f->appendLogLine("Client connected with server");
        QVERIFY(s().client->saveSettingsForClose());
        const QByteArray savedBefore = TestFiles::read(iniPath());
        QVERIFY(!savedBefore.isEmpty());

        openPage();
        pressItem(s().window(), "Memo1");
        QVERIFY(s().item("Memo1")->hasActiveFocus());
        QTest::keyClick(s().window(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(s().window(), Qt::Key_Return);
        typeText("typed by hand");
        QCOMPARE(text("Memo1"), QString("Client connected with server\ntyped by hand"));

        // A later line of the program comes after what was typed.
        f->appendLogLine("Client connected with server");
        QCOMPARE(
            text("Memo1"),
            QString("Client connected with server\ntyped by hand\nClient connected with server"));

        // Never sent, never saved.
        QVERIFY(s().link.lines.isEmpty());
        QVERIFY(s().client->saveSettingsForClose());
        QCOMPARE(TestFiles::read(iniPath()), savedBefore);
        QVERIFY(!TestFiles::read(iniPath()).contains("typed"));
    }

    void connectDisconnectUsesTheAddressAndLogsAfterTypedText() {
        QTcpServer editor;
        QVERIFY(editor.listen(QHostAddress::LocalHost, 0));
        ClientFields *f = s().client->fields();
        openPage();
        pressItem(s().window(), "Memo1");
        typeText("note");

        // The address typed on the page is the one connected to.
        for (const char *name : {"Edit2", "Edit3"}) {
            pressItem(s().window(), name);
            QTest::keyClick(s().window(), Qt::Key_A, Qt::ControlModifier);
            typeText(qPrintable(QString(name) == "Edit2" ? QString("127.0.0.1")
                                                         : QString::number(editor.serverPort())));
        }
        pressItem(s().window(), "ConnectDisconnect");
        QTRY_VERIFY(editor.hasPendingConnections());
        const QString address = "127.0.0.1:" + QString::number(editor.serverPort());
        QCOMPARE(text("Memo1"), "note\n00:00:00 Client connected with server " + address);
        QVERIFY(s().client->indicatorConnected());

        s().clock->moveOn(61000);
        pressItem(s().window(), "ConnectDisconnect");
        QTRY_VERIFY(!s().client->indicatorConnected());
        QCOMPARE(text("Memo1"), "note\n00:00:00 Client connected with server " + address +
                                    "\n00:01:01 Client disconnected from server " + address);
        QCOMPARE(f->log(), text("Memo1"));
        QVERIFY(s().boxTexts.isEmpty());
        QCOMPARE(s().visiblePages(), QStringList{kPage});
    }

    // Connected to one editor, the user types an address with the keys and taps "Connect
    // Disconnect": another editor's address (host or port differs) moves the connection there at
    // the first tap; the connected editor's own address disconnects.
    void connectGoesToTheTypedAddress_data() {
        QTest::addColumn<QString>("typedHost");
        QTest::addColumn<bool>("samePort");
        QTest::addColumn<bool>("movesThere");
        QTest::addRow("another host") << "127.0.0.2" << false << true;
        QTest::addRow("another port") << "127.0.0.1" << false << true;
        QTest::addRow("the editor connected to") << "127.0.0.1" << true << false;
    }

    void connectGoesToTheTypedAddress() {
        QFETCH(QString, typedHost);
        QFETCH(bool, samePort);
        QFETCH(bool, movesThere);
        QTcpServer first;
        QVERIFY(first.listen(QHostAddress::LocalHost, 0));
        QTcpServer typed;
        QVERIFY(typed.listen(QHostAddress(typedHost), 0));
        const QString firstAddress = "127.0.0.1:" + QString::number(first.serverPort());
        const QString typedPort =
            QString::number(samePort ? first.serverPort() : typed.serverPort());
        const auto tapOn = [this](const char *name) { tap(s().centreOf(name)); };
        const auto typeInto = [&](const char *field, const QString &text) {
            tapOn(field);
            QTRY_VERIFY(s().item(field)->hasActiveFocus());
            QTest::keyClick(s().window(), Qt::Key_A, Qt::ControlModifier);
            typeText(qPrintable(text));
        };
        openPage();
        typeInto("Edit3", QString::number(first.serverPort()));
        tapOn("ConnectDisconnect");
        QTRY_VERIFY(first.hasPendingConnections());
        QTRY_VERIFY(s().client->indicatorConnected());
        QTcpSocket *firstPeer = first.nextPendingConnection();

        typeInto("Edit2", typedHost);
        typeInto("Edit3", typedPort);
        tapOn("ConnectDisconnect");
        QTRY_COMPARE(firstPeer->state(), QAbstractSocket::UnconnectedState);
        QStringList log{"00:00:00 Client connected with server " + firstAddress,
                        "00:00:00 Client disconnected from server " + firstAddress};
        if (movesThere) {
            QTRY_VERIFY(typed.hasPendingConnections());
            QTRY_VERIFY(s().client->indicatorConnected());
            log.append("00:00:00 Client connected with server " + typedHost + ":" + typedPort);
        } else {
            QTest::qWait(100);
            QVERIFY(!s().client->indicatorConnected());
            QVERIFY(!s().client->link()->discovery().running());
        }
        QCOMPARE(text("Memo1"), log.join('\n'));
        QCOMPARE(text("Edit2"), typedHost);
        QCOMPARE(text("Edit3"), typedPort);
        QVERIFY(s().boxTexts.isEmpty());
    }

    // The visible texts speak the user's language where the program has a translation into it,
    // the one the spoken names have: captions, the check box and the boxes. Greek stays for Greek
    // and for a language without a translation; the modes' names on their tabs stay Greek in
    // every language, as cantors call them.
    void textsInTheUsersLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("shown");
        const QStringList greek{"Connect Disconnect",
                                "Επιστροφή",
                                "Οθόνη πάντα ανοιχτή",
                                "Κάτω",
                                "α'",
                                "πλ β'",
                                "Πρόβλημα! Δεν υπάρχει σύνδεση με τον Server QS"};
        QTest::addRow("English") << "en_US"
                                 << QStringList{
                                        "Connect Disconnect",
                                        "Back",
                                        "Screen always on",
                                        "Low",
                                        "α'",
                                        "πλ β'",
                                        "Problem! There is no connection with the QS Server"};
        QTest::addRow("Greek") << "el_GR" << greek;
        QTest::addRow("German, without a translation") << "de_DE" << greek;
    }

    void textsInTheUsersLanguage() {
        QFETCH(QString, locale);
        QFETCH(QStringList, shown);
        const InterfaceLanguage language{QLocale(locale)};
        PageScene scene;
        scene.buildEveryPage();
        QStringList texts;
        for (const char *name :
             {"ConnectDisconnect", "Button4", "ScreenOn", "CheckBox1", "hx1", "hx6"})
            texts.append(scene.item(name)->property("text").toString());
        // Leaving the cursor page when the line cannot go out shows a box.
        scene.link.writable = false;
        scene.client->press("Button3");
        texts += scene.boxTexts;
        QCOMPARE(texts, shown);
    }

    // What the user types into an address field is the user's: an address discovery finds
    // meanwhile does not write into it. It takes the fields once the editing ends, unless the
    // user has pressed Connect, which connects to what was typed.
    void typedAddressIsTheUsers_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("connectPressed");
        QTest::newRow("host, then another field") << "Edit2" << false;
        QTest::newRow("port, then another field") << "Edit3" << false;
        QTest::newRow("port, then Connect") << "Edit3" << true;
    }

    void typedAddressIsTheUsers() {
        QFETCH(QString, field);
        QFETCH(bool, connectPressed);
        QTcpServer editor;
        QVERIFY(editor.listen(QHostAddress::LocalHost, 0));
        const QString editorPort = QString::number(editor.serverPort());
        ClientFields *f = s().client->fields();
        auto value = [&] { return field == "Edit2" ? f->host() : f->port(); };
        openPage();
        pressItem(s().window(), field);
        QTest::keyClick(s().window(), Qt::Key_A, Qt::ControlModifier);
        const QString firstPart = field == "Edit2" ? "192.168.1." : editorPort.left(2);
        const QString secondPart = field == "Edit2" ? "50" : editorPort.mid(2);
        typeText(qPrintable(firstPart));

        // Discovery finds an editor while the user is half way through.
        s().client->showServerAddress("10.232.0.27", "6001");
        QCOMPARE(text(field), firstPart);
        QVERIFY(s().item(field)->hasActiveFocus());
        typeText(qPrintable(secondPart));
        QCOMPARE(text(field), firstPart + secondPart);
        QCOMPARE(value(), firstPart + secondPart);

        if (connectPressed) {
            pressItem(s().window(), "ConnectDisconnect");
            QTRY_VERIFY(editor.hasPendingConnections());
            QVERIFY(s().client->indicatorConnected());
            // The typed address stays, also once the editing has ended.
            QCOMPARE(f->host(), QString("127.0.0.1"));
            QCOMPARE(f->port(), editorPort);
            pressItem(s().window(), "Memo1");
            QTest::qWait(50);
            QCOMPARE(f->port(), editorPort);
            QCOMPARE(text("Edit3"), editorPort);
            return;
        }
        // Leaving the address for another field ends the editing: the found address takes both
        // fields.
        pressItem(s().window(), "Memo1");
        QTRY_COMPARE(f->host(), QString("10.232.0.27"));
        QCOMPARE(f->port(), QString("6001"));
        QCOMPARE(text("Edit2"), f->host());
        QCOMPARE(text("Edit3"), f->port());
        QVERIFY(!editor.hasPendingConnections());
        QVERIFY(s().link.lines.isEmpty());
    }

    // Moving from the host field to the port field goes on editing the address; a found address
    // waits until neither has the focus. An address found while a field only has the focus,
    // unchanged, is shown at once.
    void editingSpansBothAddressFields() {
        ClientFields *f = s().client->fields();
        openPage();
        pressItem(s().window(), "Edit2");
        s().client->showServerAddress("10.0.0.8", "6002");
        QCOMPARE(text("Edit2"), QString("10.0.0.8"));
        QTest::keyClick(s().window(), Qt::Key_A, Qt::ControlModifier);
        typeText("10.0.0.9");
        s().client->showServerAddress("10.0.0.7", "6003");
        pressItem(s().window(), "Edit3");
        QTest::qWait(50);
        QCOMPARE(f->host(), QString("10.0.0.9"));
        QCOMPARE(f->port(), QString("6002"));
        pressItem(s().window(), "Memo1");
        QTRY_COMPARE(f->host(), QString("10.0.0.7"));
        QCOMPARE(f->port(), QString("6003"));
    }

    void screenOnChangesOnlyWhatIsSaved() {
        openPage();
        const QString memoBefore = text("Memo1");
        pressItem(s().window(), "ScreenOn");
        QCOMPARE(s().item("ScreenOn")->property("checked").toBool(), false);
        QCOMPARE(s().client->fields()->screenOn(), false);
        QCOMPARE(s().visiblePages(), QStringList{kPage});
        QCOMPARE(text("Memo1"), memoBefore);
        QVERIFY(s().link.lines.isEmpty());
        QVERIFY(s().client->saveSettingsForClose());
        QVERIFY(TestFiles::read(iniPath()).contains("ScreenOn=0"));
    }

    void focusOrder() {
        const QStringList order{"Memo1",   "Edit3",   "Edit2", "ConnectDisconnect",
                                "Button4", "ScreenOn"};
        openPage();

        s().item("Memo1")->forceActiveFocus();
        for (int i = 1; i <= order.size(); ++i) {
            QTest::keyClick(s().window(), Qt::Key_Tab);
            QCOMPARE(s().window()->activeFocusItem()->objectName(), order[i % order.size()]);
        }
        for (int i = order.size() - 1; i >= 0; --i) {
            QTest::keyClick(s().window(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(s().window()->activeFocusItem()->objectName(), order[i]);
        }
        // Tab moves on from the log instead of typing into it.
        QCOMPARE(text("Memo1"), QString());
    }
};

QTEST_MAIN(ScenePagesSettingsTest)
#include "tst_scene_pages_settings.moc"

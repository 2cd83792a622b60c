#include "HandClock.h"
#include "SceneTest.h"
#include "input/KeyRepeat.h"
#include "input/PhysicalKeys.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QTest>
#include <QWindow>

// The keys of a keyboard, and so of a page-turn pedal, through the window: on the page shown, a
// key that the layout table names is a press of the on-screen key with the same action, with
// everything a tap on that key does, and held it repeats as a finger held there does. Holds are
// timed on a clock the test moves by hand, so the counts are exact whatever the machine's load.
class ScenePhysicalKeysTest : public SceneTest {
    Q_OBJECT

private:
    // Every hold is timed on it.
    HandClock m_clock;

    void showPage(const QString &page) {
        Pages *pages = client()->pages();
        if (page == "Panel4")
            pages->showCursorPage();
        else if (page == "Panel5")
            pages->showSettingsPage();
        else if (page == "Panelmartyries")
            pages->showSignaturesPage();
        QTRY_COMPARE(s().visiblePages(), QStringList{page});
    }

    // The window has the keyboard, as the window a user types into does.
    bool activate(QWindow *window) {
        window->requestActivate();
        return QTest::qWaitForWindowActive(window);
    }

    void down(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyPress(window(), key, modifiers);
    }
    void up(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyRelease(window(), key, modifiers);
    }
    // What the system sends while a key is held, as X11 does: a release and a press, each
    // marked as the key's own repeat.
    void systemRepeat(Qt::Key key) {
        for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(window(), &event);
        }
    }

private slots:
    void init() {
        SceneTest::init();
        if (QTest::currentTestFailed())
            return;
        m_clock.stop();
        m_clock.now = 0;
        s().scene->keys()->setClocks(
            [this] { return std::make_unique<BorrowedHandClock>(m_clock); });
        QVERIFY(activate(window()));
    }

    // Each page's keys, tapped: the words on the wire and the page shown afterwards. Keys that
    // no row of the page names do nothing, nor do keys with Ctrl or Alt.
    void keysOfEachPage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("pageAfter");

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const struct {
            const char *page;
            Qt::Key key;
            const char *name;
            const char *line;
            const char *pageAfter;
        } rows[] = {
            {"Panel1", Qt::Key_Right, "Right", "sent SpeedButton31", "Panel1"},
            {"Panel1", Qt::Key_PageDown, "PageDown", "sent SpeedButton31", "Panel1"},
            {"Panel1", Qt::Key_Left, "Left", "sent SpeedButton25", "Panel1"},
            {"Panel1", Qt::Key_PageUp, "PageUp", "sent SpeedButton25", "Panel1"},
            {"Panel1", Qt::Key_Backspace, "Backspace", "sent SpeedButton35", "Panel1"},
            {"Panel1", Qt::Key_Up, "Up", nullptr, "Panel1"},
            {"Panel1", Qt::Key_Escape, "Escape", nullptr, "Panel1"},
            {"Panel1", Qt::Key_Return, "Return", nullptr, "Panel1"},
            {"Panel1", Qt::Key_Delete, "Delete", nullptr, "Panel1"},
            {"Panel4", Qt::Key_Up, "Up", "sent SpeedButton7", "Panel4"},
            {"Panel4", Qt::Key_Right, "Right", "sent SpeedButton8", "Panel4"},
            {"Panel4", Qt::Key_Down, "Down", "sent SpeedButton9", "Panel4"},
            {"Panel4", Qt::Key_Left, "Left", "sent SpeedButton10", "Panel4"},
            {"Panel4", Qt::Key_PageDown, "PageDown", "sent SpeedButton31", "Panel4"},
            {"Panel4", Qt::Key_PageUp, "PageUp", "sent SpeedButton25", "Panel4"},
            {"Panel4", Qt::Key_Escape, "Escape", "written move_client", "Panel1"},
            {"Panel4", Qt::Key_Backspace, "Backspace", nullptr, "Panel4"},
            {"Panelmartyries", Qt::Key_Escape, "Escape", nullptr, "Panel1"},
            {"Panelmartyries", Qt::Key_Right, "Right", nullptr, "Panelmartyries"},
            {"Panel5", Qt::Key_Escape, "Escape", nullptr, "Panel1"},
            {"Panel5", Qt::Key_PageDown, "PageDown", nullptr, "Panel5"},
        };
        for (const auto &row : rows) {
            const QStringList lines = row.line ? QStringList{row.line} : QStringList();
            QTest::addRow("%s, %s", row.page, row.name)
                << row.page << row.key << none << lines << row.pageAfter;
        }
        QTest::newRow("Panel1, Ctrl+Right")
            << "Panel1" << Qt::Key_Right << Qt::KeyboardModifiers(Qt::ControlModifier)
            << QStringList() << "Panel1";
        QTest::newRow("Panel4, Alt+Escape")
            << "Panel4" << Qt::Key_Escape << Qt::KeyboardModifiers(Qt::AltModifier) << QStringList()
            << "Panel4";
        // The keypad's arrows, with Num Lock off, are the arrows.
        QTest::newRow("Panel4, keypad Up")
            << "Panel4" << Qt::Key_Up << Qt::KeyboardModifiers(Qt::KeypadModifier)
            << QStringList{"sent SpeedButton7"} << "Panel4";
    }

    void keysOfEachPage() {
        QFETCH(QString, page);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QStringList, lines);
        QFETCH(QString, pageAfter);

        showPage(page);
        down(key, modifiers);
        up(key, modifiers);
        QCOMPARE(s().link.lines, lines);
        QCOMPARE(s().visiblePages(), QStringList{pageAfter});
        QVERIFY(s().boxTexts.isEmpty());
    }

    // A key of the sign keyboard does all that a tap on its key does: the second sets go back to
    // their first and the pop-ups close, as after any word sent from the tool column. A second
    // window, as the program starts it, takes the tap.
    void aKeyPutsTheSetsBackAsItsTapDoes_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPointF>("onPage");

        // SpeedButton31 lies over all but the top eight units of SpeedButton25.
        QTest::newRow("Right") << Qt::Key_Right << "SpeedButton31" << QPointF(389, 398);
        QTest::newRow("PageUp") << Qt::Key_PageUp << "SpeedButton25" << QPointF(388, 371);
        QTest::newRow("Backspace") << Qt::Key_Backspace << "SpeedButton35" << QPointF(391, 108);
    }

    void aKeyPutsTheSetsBackAsItsTapDoes() {
        QFETCH(Qt::Key, key);
        QFETCH(QString, control);
        QFETCH(QPointF, onPage);

        PageScene tapped;
        PageScene::openEverySecondSet(*tapped.client);
        const QStringList opened = tapped.client->keyboard()->shownPanels();
        tapAt(tapped.window(), tapped.onPage("Panel1", onPage));
        QCOMPARE(tapped.link.lines, QStringList{"sent " + control});
        const QStringList afterTap = tapped.client->keyboard()->shownPanels();
        QVERIFY(afterTap != opened);

        PageScene::openEverySecondSet(*client());
        QCOMPARE(client()->keyboard()->shownPanels(), opened);
        QVERIFY(activate(window()));
        down(key);
        up(key);
        QCOMPARE(s().link.lines, QStringList{"sent " + control});
        QCOMPARE(client()->keyboard()->shownPanels(), afterTap);
    }

    // A key held: released within half a second it sends once, as it comes up; held longer, a
    // key that repeats sends at half a second and every tenth after it, and nothing as it comes
    // up; any other key sends once however long it is held. While held, the on-screen key shows
    // the look of a finger resting on it.
    void heldKeys_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("sendsWhileHeld");
        QTest::addColumn<QStringList>("lines");

        const QString backspace = "sent SpeedButton35";
        QTest::newRow("Backspace 0.3 s") << "Panel1" << Qt::Key_Backspace << "SpeedButton35" << 300
                                         << 0 << QStringList{backspace};
        QTest::newRow("Backspace 0.5 s") << "Panel1" << Qt::Key_Backspace << "SpeedButton35" << 500
                                         << 1 << QStringList{backspace};
        QTest::newRow("Backspace 0.75 s") << "Panel1" << Qt::Key_Backspace << "SpeedButton35" << 750
                                          << 3 << QStringList(3, backspace);
        QTest::newRow("Backspace 1.25 s") << "Panel1" << Qt::Key_Backspace << "SpeedButton35"
                                          << 1250 << 8 << QStringList(8, backspace);
        QTest::newRow("keyboard page, Right 1 s")
            << "Panel1" << Qt::Key_Right << "SpeedButton31" << 1000 << 6
            << QStringList(6, "sent SpeedButton31");
        QTest::newRow("cursor page, Down 0.75 s")
            << "Panel4" << Qt::Key_Down << "SpeedButton9" << 750 << 3
            << QStringList(3, "sent SpeedButton9");
        QTest::newRow("cursor page, PageUp 0.75 s") << "Panel4" << Qt::Key_PageUp << "moveL" << 750
                                                    << 3 << QStringList(3, "sent SpeedButton25");
        QTest::newRow("cursor page, Escape 1.25 s")
            << "Panel4" << Qt::Key_Escape << "Button3" << 1250 << 0
            << QStringList{"written move_client"};
    }

    void heldKeys() {
        QFETCH(QString, page);
        QFETCH(Qt::Key, key);
        QFETCH(QString, control);
        QFETCH(int, holdMs);
        QFETCH(int, sendsWhileHeld);
        QFETCH(QStringList, lines);

        showPage(page);
        const Target target = s().target(control);
        QVERIFY(!target.isHovered());
        down(key);
        QVERIFY(target.isHovered());
        m_clock.moveTo(std::min(holdMs, KeyRepeat::kDelayMs - 1));
        QVERIFY(s().link.lines.isEmpty());
        m_clock.moveTo(holdMs);
        QCOMPARE(s().link.lines.size(), sendsWhileHeld);
        up(key);
        QCOMPARE(s().link.lines, lines);
        QCOMPARE(s().visiblePages().size(), 1);
        QVERIFY(!target.isVisible() || !target.isHovered());
    }

    // The system's own repeats of a held key (a release and a press, marked as repeats) are the
    // hold going on: they neither send nor end it.
    void theSystemsRepeatsAreNoPresses_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("Backspace 0.3 s")
            << "Panel1" << Qt::Key_Backspace << 300 << QStringList{"sent SpeedButton35"};
        QTest::newRow("Backspace 0.75 s")
            << "Panel1" << Qt::Key_Backspace << 750 << QStringList(3, "sent SpeedButton35");
        QTest::newRow("settings page, Escape 1 s")
            << "Panel5" << Qt::Key_Escape << 1000 << QStringList();
    }

    void theSystemsRepeatsAreNoPresses() {
        QFETCH(QString, page);
        QFETCH(Qt::Key, key);
        QFETCH(int, holdMs);
        QFETCH(QStringList, lines);

        showPage(page);
        int pageSwitches = 0;
        connect(client()->pages(), &Pages::visiblePageChanged, this, [&] { ++pageSwitches; });
        down(key);
        for (int ms = 30; ms <= holdMs; ms += 30) {
            systemRepeat(key);
            m_clock.moveTo(ms);
        }
        up(key);
        QCOMPARE(s().link.lines, lines);
        QCOMPARE(pageSwitches, page == "Panel1" ? 0 : 1);
    }

    // The window losing the keyboard ends a hold: no more repeats, nothing as the key comes up,
    // which the window may never see. Back in the window, keys press again.
    void losingTheKeyboardEndsAHold_data() {
        QTest::addColumn<int>("lostAtMs");
        QTest::addColumn<int>("lines");

        QTest::newRow("before the first repeat") << 200 << 0;
        QTest::newRow("after two sends") << 600 << 2;
    }

    void losingTheKeyboardEndsAHold() {
        QFETCH(int, lostAtMs);
        QFETCH(int, lines);

        down(Qt::Key_Backspace);
        m_clock.moveTo(lostAtMs);
        QWindow other;
        other.resize(100, 100);
        other.show();
        QVERIFY(activate(&other));
        m_clock.moveTo(lostAtMs + 2000);
        QCOMPARE(s().link.lines.size(), lines);
        QVERIFY(!s().target("SpeedButton35").isHovered());
        up(Qt::Key_Backspace);
        QCOMPARE(s().link.lines.size(), lines);

        QVERIFY(activate(window()));
        down(Qt::Key_Backspace);
        up(Qt::Key_Backspace);
        QCOMPARE(s().link.lines.size(), lines + 1);
    }

    // While an address field has the keyboard, every key is the field's: Escape leaves the page
    // as it is and the text as typed. Once the field has let the keyboard go, Escape returns.
    void anAddressFieldKeepsItsKeys_data() {
        QTest::addColumn<QString>("field");

        QTest::newRow("Edit2") << "Edit2";
        QTest::newRow("Edit3") << "Edit3";
    }

    void anAddressFieldKeepsItsKeys() {
        QFETCH(QString, field);

        showPage("Panel5");
        QQuickItem *edit = s().item(field);
        QVERIFY(edit);
        edit->forceActiveFocus();
        QTRY_VERIFY(edit->hasActiveFocus());
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        for (Qt::Key digit : {Qt::Key_6, Qt::Key_0, Qt::Key_0, Qt::Key_1})
            QTest::keyClick(window(), digit);
        QTest::keyClick(window(), Qt::Key_Escape);
        QTest::keyClick(window(), Qt::Key_PageDown);
        QCOMPARE(s().visiblePages(), QStringList{"Panel5"});
        QCOMPARE(edit->property("text").toString(), QString("6001"));
        QVERIFY(s().link.lines.isEmpty());

        // Tab leads from one field to the other, and on to the Connect Disconnect button.
        QTest::keyClick(window(), Qt::Key_Tab);
        if (field == "Edit3") {
            QTRY_VERIFY(s().item("Edit2")->hasActiveFocus());
            QTest::keyClick(window(), Qt::Key_Escape);
            QCOMPARE(s().visiblePages(), QStringList{"Panel5"});
            QTest::keyClick(window(), Qt::Key_Tab);
        }
        QTRY_VERIFY(s().item("ConnectDisconnect")->hasActiveFocus());
        QTest::keyClick(window(), Qt::Key_Escape);
        QCOMPARE(s().visiblePages(), QStringList{"Panel1"});
        QVERIFY(s().link.lines.isEmpty());
    }
};

QTEST_MAIN(ScenePhysicalKeysTest)
#include "tst_scene_physical_keys.moc"

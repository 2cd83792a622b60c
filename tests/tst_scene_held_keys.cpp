#include "SceneTest.h"
#include "base/WindowLayout.h"
#include "input/KeyRepeat.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <functional>

enum class Input { Mouse, Touch };
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(RecordingLink::Answer)

// Keys held down, through the window, with the mouse and with fingers: backspace, the cursor
// keys and the large arrows send again and again while held, every other key once per tap.
//
// A hold ends on a precise timer started once the press has been delivered; the key's own sends
// are timed from inside that delivery, on the same event loop. What holds however busy the
// machine is: a tap released well before half a second sends once, on release; a key held
// longer sends its first repeat before the release (timers that are both overdue run in the
// order they fell due), at most one send a tenth of a second after that, as long as it was
// held, and nothing on release or after. How many it sends exactly depends on the load: a
// delivery that returns late holds the key longer, and a send that falls behind is rightly
// dropped; KeyRepeat's own test counts the sends exactly, on a clock of its own.
class SceneHeldKeysTest : public SceneTest {
    Q_OBJECT

private:
    void down(Input input, int finger, QPointF at) {
        if (input == Input::Mouse)
            QTest::mousePress(s().window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        else
            fingerDown(finger, at);
    }
    void moveTo(Input input, int finger, QPointF at) {
        if (input == Input::Mouse)
            QTest::mouseMove(s().window(), at.toPoint());
        else
            fingerMove(finger, at);
    }
    void up(Input input, int finger, QPointF at) {
        if (input == Input::Mouse)
            QTest::mouseRelease(s().window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        else
            fingerUp(finger, at);
    }

    // The most sends a repeating key may make in a hold of heldMs: none before its delay, then
    // one at the delay and at most one an interval after it.
    static qsizetype mostSends(qint64 heldMs) {
        if (heldMs < KeyRepeat::kDelayMs)
            return 0;
        return 1 + (heldMs - KeyRepeat::kDelayMs) / KeyRepeat::kIntervalMs;
    }

    // Runs each step at its time after now, on precise timers, and waits until the last has run.
    void runAt(const QList<std::pair<int, std::function<void()>>> &steps) {
        int done = 0;
        int last = 0;
        for (const auto &timed : steps) {
            QTimer::singleShot(timed.first, Qt::PreciseTimer, this, [&done, step = timed.second] {
                step();
                ++done;
            });
            last = std::max(last, timed.first);
        }
        QTRY_VERIFY_WITH_TIMEOUT(done == steps.size(), last + 10000);
    }

    void showPageOf(const QString &key) {
        if (key.startsWith("SpeedButton") && key != "SpeedButton35")
            client()->pages()->showCursorPage();
        if (key.startsWith("move"))
            client()->pages()->showCursorPage();
        QTRY_VERIFY2(s().target(key).isVisible(), qPrintable(key));
    }

private slots:
    void init() {
        SceneTest::init();
        if (QTest::currentTestFailed())
            return;
        // A box a send shows is counted by the window, as the real link's are.
        s().link.boxes = &client()->boxes();
    }

    // The keys that repeat are those the layout table marks, and only they: backspace, the tool
    // column's cursor keys, the arrow pad and the large arrows.
    void theTableMarksTheRepeatingKeys() {
        const WindowLayout &table = WindowLayout::standard();
        QStringList repeating;
        for (const QString &page : table.pageNames()) {
            for (const LayoutMember *member : table.members(page)) {
                if (member->repeats)
                    repeating.append(member->name);
                for (const LayoutButton &button : member->buttons) {
                    if (button.repeats)
                        repeating.append(button.name);
                }
            }
        }
        repeating.sort();
        QCOMPARE(repeating,
                 (QStringList{"SpeedButton10", "SpeedButton25", "SpeedButton31", "SpeedButton35",
                              "SpeedButton7", "SpeedButton8", "SpeedButton9", "moveL", "moveR"}));
    }

    void holds_data() {
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<QStringList>("lines");

        const QStringList backspace{"sent SpeedButton35"};
        const QStringList up{"sent SpeedButton7"};
        const QStringList left{"sent SpeedButton25"};
        const QStringList sign{"sent k1"};
        for (const auto &[input, how] :
             {std::pair(Input::Mouse, "mouse"), std::pair(Input::Touch, "finger")}) {
            // Released within half a second: once, on release. Held past it: at 0.5 s and every
            // 0.1 s after, nothing on release.
            QTest::addRow("%s, backspace 0.2 s", how)
                << input << "SpeedButton35" << 200 << backspace;
            QTest::addRow("%s, backspace 0.75 s", how)
                << input << "SpeedButton35" << 750 << backspace + backspace + backspace;
            QTest::addRow("%s, backspace 1.25 s", how)
                << input << "SpeedButton35" << 1250 << QStringList(8, backspace[0]);
            QTest::addRow("%s, arrow up 0.2 s", how) << input << "SpeedButton7" << 200 << up;
            QTest::addRow("%s, arrow up 0.75 s", how)
                << input << "SpeedButton7" << 750 << QStringList(3, up[0]);
            QTest::addRow("%s, arrow up 1.25 s", how)
                << input << "SpeedButton7" << 1250 << QStringList(8, up[0]);
            QTest::addRow("%s, large left arrow 0.75 s", how)
                << input << "moveL" << 750 << QStringList(3, left[0]);
            // A sign is one press however long it is held.
            QTest::addRow("%s, sign 0.2 s", how) << input << "k1" << 200 << sign;
            QTest::addRow("%s, sign 0.75 s", how) << input << "k1" << 750 << sign;
            QTest::addRow("%s, sign 1.25 s", how) << input << "k1" << 1250 << sign;
        }
    }

    void holds() {
        QFETCH(Input, input);
        QFETCH(QString, key);
        QFETCH(int, holdMs);
        QFETCH(QStringList, lines);

        showPageOf(key);
        const QPointF at = s().centreOf(key);
        QStringList sentBeforeRelease;
        bool hoveredAtRelease = false;
        // From before the press: at least as long as the key has been held at its release.
        QElapsedTimer held;
        qint64 heldMs = 0;
        held.start();
        down(input, 0, at);
        runAt({{holdMs, [&] {
                    heldMs = held.elapsed();
                    sentBeforeRelease = s().link.lines;
                    hoveredAtRelease = s().target(key).isHovered();
                    up(input, 0, at);
                }}});
        const QStringList sent = s().link.lines;
        const bool repeats = lines.size() > 1;
        if (!repeats) {
            QCOMPARE(sent, lines);
            QVERIFY(sentBeforeRelease.isEmpty());
        } else {
            // Its own word only, the first before the release, at most one a tenth of a second
            // from half a second on, and nothing on the release (`lines` is what an idle machine
            // sends).
            const qsizetype most = mostSends(heldMs);
            const QString counts = QStringLiteral("%1 sends in %2 ms (%3 on an idle machine)")
                                       .arg(sent.size())
                                       .arg(heldMs)
                                       .arg(lines.size());
            QVERIFY2(!sent.isEmpty() && sent.size() <= most, qPrintable(counts));
            QCOMPARE(sent, QStringList(sent.size(), lines[0]));
            QCOMPARE(sentBeforeRelease, sent);
        }
        // A finger on a key shows its hover look; so does the mouse on a key that repeats.
        if (input == Input::Touch || repeats)
            QVERIFY(hoveredAtRelease);
        // Nothing is left running after the release.
        QTest::qWait(300);
        QCOMPARE(s().link.lines, sent);
        if (input == Input::Touch)
            QVERIFY(!s().target(key).isHovered());
    }

    // Sliding off a repeating key ends the repeat for good, coming back included; slid off
    // before it has sent, the key sends nothing, as any key does.
    void slidingOff_data() {
        QTest::addColumn<Input>("input");
        QTest::addColumn<int>("offAtMs");
        QTest::addColumn<bool>("backOn");
        QTest::addColumn<int>("lines");

        for (const auto &[input, how] :
             {std::pair(Input::Mouse, "mouse"), std::pair(Input::Touch, "finger")}) {
            QTest::addRow("%s off after two sends", how) << input << 650 << false << 2;
            QTest::addRow("%s off and back on after two sends", how) << input << 650 << true << 2;
            QTest::addRow("%s off before the first send", how) << input << 300 << false << 0;
        }
    }

    void slidingOff() {
        QFETCH(Input, input);
        QFETCH(int, offAtMs);
        QFETCH(bool, backOn);
        QFETCH(int, lines);

        const QPointF on = s().centreOf("SpeedButton35");
        // Beside the key, on the blank tool column.
        const QPointF off = s().onPage("Panel1", QPointF(390, 680));
        // From before the press: at least as long as the key has been held when it slides off.
        QElapsedTimer held;
        qint64 offMs = 0;
        QStringList sentAtOff;
        held.start();
        down(input, 0, on);
        runAt({{offAtMs,
                [&] {
                    offMs = held.elapsed();
                    sentAtOff = s().link.lines;
                    moveTo(input, 0, off);
                }},
               {offAtMs + 400, [&] { moveTo(input, 0, backOn ? on : off); }},
               {1500, [&] { up(input, 0, backOn ? on : off); }}});
        const QStringList sent = s().link.lines;
        const QString counts = QStringLiteral("%1 sends, off after %2 ms (%3 on an idle machine)")
                                   .arg(sent.size())
                                   .arg(offMs)
                                   .arg(lines);
        // Nothing after sliding off, coming back and the release included.
        QCOMPARE(sent, sentAtOff);
        QCOMPARE(sent, QStringList(sent.size(), "sent SpeedButton35"));
        // Before it: nothing before half a second, then at most one send a tenth of a second;
        // a key slid off after its first send was due has sent it (its timer fell due first).
        QVERIFY2(sent.size() <= mostSends(offMs), qPrintable(counts));
        if (lines > 0)
            QVERIFY2(!sent.isEmpty(), qPrintable(counts));
        QVERIFY(!s().target("SpeedButton35").isHovered() || input == Input::Mouse);
    }

    // A second finger is a press of its own: a tap on a sign while backspace repeats sends the
    // sign once, in its place among the repeats, and the repeat goes on (on an idle machine: two
    // backspaces, the sign, six backspaces).
    void secondFingerWhileRepeating() {
        const QPointF backspace = s().centreOf("SpeedButton35");
        const QPointF k1 = s().centreOf("k1");
        QElapsedTimer held;
        qint64 heldMs = 0;
        QStringList beforeSign;
        QStringList atRelease;
        held.start();
        down(Input::Touch, 0, backspace);
        runAt({{650, [&] { down(Input::Touch, 1, k1); }},
               {680,
                [&] {
                    beforeSign = s().link.lines;
                    up(Input::Touch, 1, k1);
                }},
               {1250, [&] {
                    heldMs = held.elapsed();
                    atRelease = s().link.lines;
                    up(Input::Touch, 0, backspace);
                }}});
        const QStringList sent = s().link.lines;
        const QString lines = sent.join(", ");
        QVERIFY2(!beforeSign.isEmpty(), qPrintable(lines));
        QCOMPARE(beforeSign, QStringList(beforeSign.size(), "sent SpeedButton35"));
        // The sign once, on its release, right after the backspaces sent before it, then
        // backspace again while still held, and nothing on its release (a repeat ended by the
        // other finger would send once more as a tap there).
        QCOMPARE(sent, atRelease);
        QVERIFY2(sent.size() > beforeSign.size() + 1, qPrintable(lines));
        QCOMPARE(sent.mid(0, beforeSign.size()), beforeSign);
        QCOMPARE(sent.at(beforeSign.size()), QStringLiteral("sent k1"));
        const QStringList after = sent.mid(beforeSign.size() + 1);
        QCOMPARE(after, QStringList(after.size(), "sent SpeedButton35"));
        const qsizetype most = mostSends(heldMs);
        QVERIFY2(sent.size() - 1 <= most, qPrintable(lines));
    }

    // One finger holds a repeating key, and after it another finger a key that does not repeat.
    void oneKeyHeldAfterAnother() {
        const QPointF backspace = s().centreOf("SpeedButton35");
        const QPointF tool = s().centreOf("SpeedButton14");
        QElapsedTimer held;
        qint64 heldMs = 0;
        QStringList atRelease;
        held.start();
        down(Input::Touch, 0, backspace);
        runAt({{750, [&] {
                    heldMs = held.elapsed();
                    atRelease = s().link.lines;
                    up(Input::Touch, 0, backspace);
                }}});
        // SpeedButton14 does not repeat: held 0.75 s it sends once, on release.
        QStringList beforeTool;
        down(Input::Touch, 1, tool);
        runAt({{750, [&] {
                    beforeTool = s().link.lines;
                    up(Input::Touch, 1, tool);
                }}});
        // Backspace three times on an idle machine: at least once, as long as it was held, and
        // nothing on its release; then the tool key once, on its release only.
        const QString lines = s().link.lines.join(", ");
        const qsizetype most = mostSends(heldMs);
        QVERIFY2(!atRelease.isEmpty() && atRelease.size() <= most, qPrintable(lines));
        QCOMPARE(atRelease, QStringList(atRelease.size(), "sent SpeedButton35"));
        QCOMPARE(beforeTool, atRelease);
        QCOMPARE(s().link.lines, atRelease + QStringList{"sent SpeedButton14"});
    }

    // Two fingers hold two repeating keys at once, and each key repeats on its own: the second
    // finger's press does not end the first one's repeat, nor does its release. Backspace is
    // held 1.15 s, the right cursor key from 0.1 s to 0.75 s: seven sends and two on an idle
    // machine. How many exactly depends on how busy the machine is (KeyRepeat's own test counts
    // them on a clock of its own); what does not is that both repeat while the other is held,
    // that backspace goes on after the other key's release, and that neither sends on its own.
    void twoKeysHeld() {
        const QPointF backspace = s().centreOf("SpeedButton35");
        const QPointF right = s().centreOf("SpeedButton31");
        const auto count = [this](const QString &key) {
            return s().link.lines.count("sent " + key);
        };
        QStringList bothDown;
        int rightAtRelease = 0;
        int backspaceAtOtherRelease = 0;
        int backspaceAtRelease = 0;
        bool bothHovered = false;
        fingerDown(0, backspace);
        runAt({{100, [&] { fingerDown(1, right); }},
               {650, [&] { bothDown = s().link.lines; }},
               {750,
                [&] {
                    rightAtRelease = count("SpeedButton31");
                    backspaceAtOtherRelease = count("SpeedButton35");
                    bothHovered = s().target("SpeedButton35").isHovered() &&
                                  s().target("SpeedButton31").isHovered();
                    fingerUp(1, right);
                }},
               {1150, [&] {
                    backspaceAtRelease = count("SpeedButton35");
                    fingerUp(0, backspace);
                }}});
        const QString lines = s().link.lines.join(", ");
        // Both keys sent while both fingers were down, and both showed their hover look.
        QVERIFY2(bothDown.contains("sent SpeedButton35") && bothDown.contains("sent SpeedButton31"),
                 qPrintable(lines));
        QVERIFY(bothHovered);
        // Backspace went on after the other finger lifted.
        QVERIFY2(backspaceAtRelease > backspaceAtOtherRelease, qPrintable(lines));
        // Nothing was sent on either release, and nothing after.
        QTest::qWait(300);
        QCOMPARE(count("SpeedButton31"), rightAtRelease);
        QCOMPARE(count("SpeedButton35"), backspaceAtRelease);
        QCOMPARE(count("SpeedButton35") + count("SpeedButton31"), s().link.lines.size());
        QVERIFY2(count("SpeedButton35") >= 4 && count("SpeedButton35") <= 8, qPrintable(lines));
        QVERIFY2(count("SpeedButton31") >= 1 && count("SpeedButton31") <= 3, qPrintable(lines));
        QVERIFY(!s().target("SpeedButton35").isHovered());
        QVERIFY(!s().target("SpeedButton31").isHovered());
    }

    // An answer that is not "ok" ends the repeat with the box it shows; the release sends
    // nothing more.
    void aRefusedSendEndsTheRepeat_data() {
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<RecordingLink::Answer>("answer");
        QTest::addColumn<QString>("box");

        const QString notConnected = "Πρόβλημα!!! Δεν υπάρχει σύνδεση με τον Server QS";
        QTest::newRow("finger, backspace, not connected")
            << Input::Touch << "SpeedButton35" << RecordingLink::Answer::NotConnected
            << notConnected;
        QTest::newRow("mouse, arrow, not connected")
            << Input::Mouse << "SpeedButton9" << RecordingLink::Answer::NotConnected
            << notConnected;
        QTest::newRow("finger, large right arrow, failed check")
            << Input::Touch << "moveR" << RecordingLink::Answer::CheckFails
            << "Socket Error # 10038.";
    }

    void aRefusedSendEndsTheRepeat() {
        QFETCH(Input, input);
        QFETCH(QString, key);
        QFETCH(RecordingLink::Answer, answer);
        QFETCH(QString, box);

        showPageOf(key);
        const QString word = key == "moveR" ? "SpeedButton31" : key;
        const QPointF at = s().centreOf(key);
        // The third send is refused.
        s().link.atSend = [&](const QString &) {
            if (s().link.lines.size() == 3)
                s().link.answer = answer;
        };
        down(input, 0, at);
        runAt({{1250, [&] { up(input, 0, at); }}});
        QCOMPARE(s().link.lines, QStringList(3, "sent " + word));
        QCOMPARE(s().boxTexts, QStringList{box});
    }

    // Through the program's own link with no editor connected: the first send shows the
    // message, and the key, still held, sends nothing more.
    void noConnectionThroughTheRealLink() {
        client()->setCommandLink(client()->link()->commandLink());
        client()->link()->discovery().stop();
        const QPointF at = s().centreOf("SpeedButton35");
        down(Input::Touch, 0, at);
        runAt({{1250, [&] { up(Input::Touch, 0, at); }}});
        QCOMPARE(s().boxTexts, QStringList{"Πρόβλημα!!! Δεν υπάρχει σύνδεση με τον Server QS"});
    }
};

QTEST_MAIN(SceneHeldKeysTest)
#include "tst_scene_held_keys.moc"

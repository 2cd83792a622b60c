#include "base/AccessibleNameTable.h"
#include "base/AccessibleNames.h"
#include "base/WindowLayout.h"
#include "desktop/InterfaceLanguage.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <utility>

namespace {

// Every page, group and key of the layout table in its order, as a screen reader meets them,
// with the caption of those that have one.
struct Member {
    QString page;
    QString name;
    QString caption;
};

QList<Member> readerMembers() {
    const WindowLayout &layout = WindowLayout::standard();
    QList<Member> members;
    for (const QString &page : layout.pageNames()) {
        members.append({page, page, {}});
        for (const LayoutMember *member : layout.members(page)) {
            // Pictures, framed pictures and the hidden answer label are nothing a reader meets.
            if (member->kind == "picture" || member->kind == "box" || member->kind == "label")
                continue;
            members.append({page, member->name, member->text});
            for (const LayoutButton &button : member->buttons)
                members.append({page, button.name, {}});
        }
    }
    return members;
}

QSet<QString> commandWords() {
    QSet<QString> words;
    for (const Member &member : readerMembers())
        words.insert(member.name.toLower());
    return words;
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    // Every page, group and key is named in each language the program speaks: by the names
    // table, or by its own caption where it has one and the table has no name for it. A name is
    // never a command word, nor made of the music font's glyph names: the Greek names are
    // written in Greek letters alone, the English ones in Latin letters, translated.
    void everyMemberIsNamed_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("caption");
        const QList<Member> members = readerMembers();
        QVERIFY(members.size() > 300);
        for (const char *locale : {"el_GR", "en_US"}) {
            for (const Member &member : members)
                QTest::addRow("%s %s", locale, qPrintable(member.name))
                    << locale << member.name << member.caption;
        }
    }

    void everyMemberIsNamed() {
        QFETCH(QString, locale);
        QFETCH(QString, objectName);
        QFETCH(QString, caption);
        const InterfaceLanguage language{QLocale(locale)};
        const AccessibleNames names;
        const QString name = names.of(objectName);
        if (name.isEmpty()) {
            // Captions are the interface's own texts, said as they are in every language; the
            // "......" of the set buttons says nothing.
            QVERIFY2(!caption.isEmpty() && caption != "......", "no name and no caption");
            return;
        }
        static const QRegularExpression latin("[A-Za-z]");
        static const QRegularExpression greek("[\\x{0370}-\\x{03FF}\\x{1F00}-\\x{1FFF}]");
        if (locale.startsWith("el")) {
            QVERIFY2(!name.contains(latin), qPrintable(name));
        } else {
            QVERIFY2(!name.contains(greek), qPrintable(name + " is not translated"));
        }
        // Words that only the font's character names use, never a cantor: the old names were
        // strung together from them ("kentima ano", "fhtora skliron chroma vasis").
        static const QSet<QString> glyphWords = {
            "ano",   "kato",     "alli",          "ichos",         "neo",       "dyo",
            "okto",  "dodekata", "tessera",       "tetartimorion", "diatoniki", "fhtora",
            "dexia", "aristera", "parestigmenon", "monogrammos",   "digrammos", "trigrammos"};
        static const QSet<QString> commands = commandWords();
        static const QRegularExpression notWord("[^\\w]+");
        const QStringList words = name.toLower().split(notWord, Qt::SkipEmptyParts);
        for (const QString &word : words) {
            QVERIFY2(!commands.contains(word), qPrintable(name + ": command word " + word));
            QVERIFY2(!glyphWords.contains(word), qPrintable(name + ": glyph name " + word));
        }
    }

    // The names table names members of the layout table only, each once, a page's members
    // together and in their child order, so that it can be read beside the layout table.
    void tableFollowsTheLayoutOrder() {
        QHash<QString, std::pair<QString, qsizetype>> places;
        const QList<Member> members = readerMembers();
        for (qsizetype i = 0; i < members.size(); ++i)
            places.insert(members[i].name, {members[i].page, i});
        QSet<QString> pagesDone;
        std::pair<QString, qsizetype> last;
        for (const AccessibleNameRow &row : accessibleNameTable()) {
            const QString name = QLatin1String(row.objectName);
            QVERIFY2(places.contains(name), qPrintable(name + " is no member of the layout"));
            const auto place = places.value(name);
            if (place.first != last.first) {
                QVERIFY2(!pagesDone.contains(place.first),
                         qPrintable(name + " is apart from its page"));
                pagesDone.insert(last.first);
            } else {
                QVERIFY2(place.second > last.second, qPrintable(name + " is out of order"));
            }
            last = place;
        }
    }

    // The program speaks the system's language where it has a translation into it, and Greek,
    // the language of the interface, in every other.
    void namesInTheSystemsLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("name");
        QTest::addRow("Greek") << "el_GR"
                               << "a19"
                               << "ολίγον με υψηλή";
        QTest::addRow("American English") << "en_US"
                                          << "a19"
                                          << "oligon with ypsili";
        QTest::addRow("British English") << "en_GB"
                                         << "ark1"
                                         << "First mode, Pa";
        QTest::addRow("English, a tool key") << "en_US"
                                             << "SpeedButton35"
                                             << "Delete";
        QTest::addRow("English, a page") << "en_US"
                                         << "Panelmartyries"
                                         << "Modal signatures";
        QTest::addRow("German") << "de_DE"
                                << "ark1"
                                << "Ήχος α', Πα";
        QTest::addRow("French") << "fr_FR"
                                << "Panelfthores"
                                << "Φθορές και χρόες";
        QTest::addRow("C locale") << "C"
                                  << "SpeedButton35"
                                  << "Διαγραφή";
    }

    void namesInTheSystemsLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, objectName);
        QFETCH(QString, name);
        const AccessibleNames names;
        {
            const InterfaceLanguage language{QLocale(locale)};
            QCOMPARE(names.of(objectName), name);
        }
        // Gone with the language that installed it: Greek again.
        QCOMPARE(names.of("SpeedButton35"), QString("Διαγραφή"));
    }
};

QTEST_GUILESS_MAIN(AccessibleNamesTest)
#include "tst_accessible_names.moc"

/*
 * Reads the built-in JSON layout table into per-page member lists, a name index, page sizes and
 * keyboard keys. standard() parses the table once and ends the program on any error. Every lookup
 * goes through m_places, from a name to its page, its member index and, for a button, its button
 * index. WindowLayoutTable hands the standard table's sizes, captions and directions to QML.
 */
#include "base/WindowLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtGlobal>
#include <algorithm>

namespace {

// The captions of the table that are translated, as the translation tools find them (they do
// not read the table). The modes' names on the signatures page's tabs are the names cantors use
// in every language, and stay as they are.
[[maybe_unused]] const char *const kTranslatedCaptions[] = {
    QT_TRANSLATE_NOOP("Captions", "Επιστροφή"),
    QT_TRANSLATE_NOOP("Captions", "Κάτω"),
    QT_TRANSLATE_NOOP("Captions", "Οθόνη πάντα ανοιχτή"),
};

// Anything but a four-entry array gives a null rectangle. readMember rejects that for "rect" but
// keeps it for "picture". Entries that are not numbers become 0.
QRectF rectFrom(const QJsonValue &value) {
    const QJsonArray a = value.toArray();
    return a.size() == 4
               ? QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble())
               : QRectF();
}

bool readMember(const QJsonObject &object, LayoutMember &member, QString *error) {
    member.name = object.value(QLatin1String("name")).toString();
    member.kind = object.value(QLatin1String("kind")).toString();
    member.rect = rectFrom(object.value(QLatin1String("rect")));
    // Absent keys take defaults: shown is true, image is the member's own name, look is "panel"
    // and stretch is 1.
    member.shownAtStart = object.value(QLatin1String("shown")).toBool(true);
    member.picture = rectFrom(object.value(QLatin1String("picture")));
    member.image = object.value(QLatin1String("image")).toString(member.name);
    member.look = object.value(QLatin1String("look")).toString(QStringLiteral("panel"));
    // The factor is a single-precision number, as the drawing takes it.
    member.stretch = float(object.value(QLatin1String("stretch")).toDouble(1));
    member.handler = object.value(QLatin1String("handler")).toString();
    member.text = object.value(QLatin1String("text")).toString();
    member.turned = object.value(QLatin1String("turned")).toDouble(0);
    member.direction = object.value(QLatin1String("direction")).toDouble(0);
    member.repeats = object.value(QLatin1String("repeat")).toBool(false);
    // Checked only after every field is read, so a rejected member is partly filled.
    if (member.name.isEmpty() || member.rect.isNull()) {
        *error = QStringLiteral("a member without a name or rectangle");
        return false;
    }
    for (const QJsonValue &row : object.value(QLatin1String("buttons")).toArray()) {
        // [name, x, y, width, height], then the handler where it is not the sign press, then
        // the key's properties where it has any.
        QJsonArray b = row.toArray();
        QJsonObject properties;
        // A trailing properties object is taken off only when the row has more than five entries.
        // For example, ["Up",0,0,10,10,{"repeat":true}] becomes five entries with repeats true and
        // the handler "c13Click".
        if (b.size() > 5 && b.last().isObject())
            properties = b.takeAt(b.size() - 1).toObject();
        // After the properties are removed, a row must have five entries, or six with a string
        // handler.
        if (b.size() < 5 || b.size() > 6 || (b.size() == 6 && !b[5].isString())) {
            *error = QStringLiteral("a button of %1 is not [name, x, y, width, height, handler]")
                         .arg(member.name);
            return false;
        }
        member.buttons.append(
            {b[0].toString(),
             QRectF(b[1].toDouble(), b[2].toDouble(), b[3].toDouble(), b[4].toDouble()),
             b.size() == 6 ? b[5].toString() : QStringLiteral("c13Click"),
             properties.value(QLatin1String("repeat")).toBool(false)});
    }
    return true;
}

} // namespace

const WindowLayout &WindowLayout::standard() {
    static const WindowLayout layout = [] {
        QFile file(QStringLiteral(":/qs/window-layout.json"));
        QString error;
        WindowLayout read;
        if (file.open(QIODevice::ReadOnly))
            read = fromJson(file.readAll(), &error);
        else
            error = file.errorString();
        if (!error.isEmpty())
            qFatal("The window's layout table cannot be read: %s", qPrintable(error));
        return read;
    }();
    return layout;
}

WindowLayout WindowLayout::fromJson(const QByteArray &json, QString *error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull()) {
        *error = parseError.errorString();
        return {};
    }
    // The file's own order of pages, which QJsonObject does not keep, is not needed: pages are
    // looked up by name.
    WindowLayout layout;
    const QJsonObject pages = document.object().value(QLatin1String("pages")).toObject();
    // QJsonObject iterates its keys in sorted order, so m_pageOrder lists pages alphabetically.
    for (auto page = pages.begin(); page != pages.end(); ++page) {
        QList<LayoutMember> members;
        for (const QJsonValue &value : page.value().toArray()) {
            LayoutMember member;
            // The first bad member empties the whole table; readMember has already set the error.
            if (!readMember(value.toObject(), member, error))
                return {};
            // Every name is a command word or an object name, so it is one control only.
            const int index = int(members.size());
            // b = -1 records the member's own name, then each button's name. Names must be unique
            // across all pages, not only within one page.
            for (int b = -1; b < int(member.buttons.size()); ++b) {
                const QString &name = b < 0 ? member.name : member.buttons[b].name;
                if (layout.m_places.contains(name)) {
                    *error = QStringLiteral("%1 is named twice").arg(name);
                    return {};
                }
                layout.m_places.insert(name, {page.key(), index, b});
            }
            members.append(member);
        }
        layout.m_pageOrder.append(page.key());
        layout.m_pages.insert(page.key(), members);
        // Sizes are looked up only for pages that exist, so sizes for other names are ignored. A
        // size that is not a two-entry array leaves the page without a size.
        const QJsonArray size =
            document.object().value(QLatin1String("sizes")).toObject().value(page.key()).toArray();
        if (size.size() == 2)
            layout.m_sizes.insert(page.key(), QSizeF(size[0].toDouble(), size[1].toDouble()));
    }
    // A document that is not an object, or has no "pages" object, also ends here.
    if (layout.m_pages.isEmpty()) {
        *error = QStringLiteral("no pages");
        return {};
    }
    // Keys are read last because readKeys checks each key's control against the finished m_places.
    if (!readKeys(document.object().value(QLatin1String("keys")).toObject(), layout, error))
        return {};
    return layout;
}

QList<const LayoutMember *> WindowLayout::members(const QString &page) const {
    QList<const LayoutMember *> out;
    const auto found = m_pages.constFind(page);
    if (found != m_pages.cend()) {
        for (const LayoutMember &member : *found)
            out.append(&member);
    }
    return out;
}

const LayoutMember *WindowLayout::member(const QString &name) const {
    const auto place = m_places.constFind(name);
    // A button's name gives null here; only button() resolves it.
    if (place == m_places.cend() || place->button >= 0)
        return nullptr;
    // The page is always found, since every Place was recorded with a page that was then inserted
    // into m_pages.
    return &m_pages.constFind(place->page)->at(place->member);
}

const LayoutButton *WindowLayout::button(const QString &name, const LayoutMember **group) const {
    const auto place = m_places.constFind(name);
    if (place == m_places.cend() || place->button < 0)
        return nullptr;
    const LayoutMember &owner = m_pages.constFind(place->page)->at(place->member);
    if (group)
        *group = &owner;
    return &owner.buttons.at(place->button);
}

QString WindowLayout::handlerOf(const QString &control) const {
    const auto place = m_places.constFind(control);
    if (place == m_places.cend())
        return {};
    const LayoutMember &owner = m_pages.constFind(place->page)->at(place->member);
    // A member without a handler, such as a group or a picture, gives an empty string.
    return place->button >= 0 ? owner.buttons.at(place->button).handler : owner.handler;
}

QHash<QString, QString> WindowLayout::controlHandlers() const {
    QHash<QString, QString> handlers;
    // Every name in the table is tried, and only those with a non-empty handler are kept.
    for (auto place = m_places.cbegin(); place != m_places.cend(); ++place) {
        const QString handler = handlerOf(place.key());
        if (!handler.isEmpty())
            handlers.insert(place.key(), handler);
    }
    return handlers;
}

bool WindowLayout::readKeys(const QJsonObject &keys, WindowLayout &layout, QString *error) {
    for (auto page = keys.begin(); page != keys.end(); ++page) {
        QList<LayoutKey> pageKeys;
        for (const QJsonValue &value : page.value().toArray()) {
            const QJsonArray pair = value.toArray();
            // QJsonArray::at gives an undefined value out of range, so a short pair yields empty
            // strings, which the size check below rejects.
            const LayoutKey key{pair.at(0).toString(), pair.at(1).toString()};
            const bool named = std::any_of(pageKeys.cbegin(), pageKeys.cend(),
                                           [&](const LayoutKey &k) { return k.key == key.key; });
            if (named) {
                *error = QStringLiteral("the key %1 is named twice on %2").arg(key.key, page.key());
                return false;
            }
            // An unknown control yields a default Place, whose empty page name matches no named
            // page.
            if (pair.size() != 2 || key.key.isEmpty() ||
                layout.m_places.value(key.control).page != page.key()) {
                *error = QStringLiteral("the key %1 of %2 names no control of that page")
                             .arg(key.key, page.key());
                return false;
            }
            pageKeys.append(key);
        }
        layout.m_keys.insert(page.key(), pageKeys);
    }
    return true;
}

QSizeF WindowLayoutTable::size(const QString &page) const {
    // An unknown page, or one without a size, gives an empty size.
    return WindowLayout::standard().pageSize(page);
}

QString WindowLayoutTable::text(const QString &name) const {
    const LayoutMember *member = WindowLayout::standard().member(name);
    // Only members have captions: a button's name gives an empty string, and direction() likewise
    // gives 0.
    return member ? member->caption() : QString();
}

qreal WindowLayoutTable::direction(const QString &name) const {
    const LayoutMember *member = WindowLayout::standard().member(name);
    return member ? member->direction : 0;
}

QString LayoutMember::caption() const {
    // Looked up in the "Captions" context listed in kTranslatedCaptions. Text without a
    // translation comes back unchanged.
    return QCoreApplication::translate("Captions", text.toUtf8().constData());
}

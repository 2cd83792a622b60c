#include "drawing/Look.h"

#include <QGuiApplication>
#include <QMetaProperty>
#include <QPalette>

namespace {

// The window's own parts in the light look: the greys the window has always had. Its palette
// roles are the desktop's, for reading; the window and the boxes keep the toolkit's own palette
// in this look (Look::paint).
Look::Colours lightLook() {
    const QPalette desktop = QGuiApplication::palette();
    Look::Colours c;
    c.window = desktop.color(QPalette::Window);
    c.windowText = desktop.color(QPalette::WindowText);
    c.base = desktop.color(QPalette::Base);
    c.text = desktop.color(QPalette::Text);
    c.button = desktop.color(QPalette::Button);
    c.buttonText = desktop.color(QPalette::ButtonText);
    c.light = desktop.color(QPalette::Light);
    c.midlight = desktop.color(QPalette::Midlight);
    c.mid = desktop.color(QPalette::Mid);
    c.dark = desktop.color(QPalette::Dark);
    c.shadow = desktop.color(QPalette::Shadow);
    c.highlight = desktop.color(QPalette::Highlight);
    c.highlightedText = desktop.color(QPalette::HighlightedText);
    c.placeholderText = desktop.color(QPalette::PlaceholderText);
    c.page = QColor(0xff, 0xff, 0xff);
    c.panel = QColor(0xf0, 0xf0, 0xf0);
    c.panelBorder = QColor(0xa0, 0xa0, 0xa0);
    c.keyFace = QColor(0xe0, 0xe0, 0xe0);
    c.keyFaceHovered = QColor(0xe8, 0xe8, 0xe8);
    c.keyFacePressed = QColor(0xc8, 0xc8, 0xc8);
    c.keyBorder = QColor(0x8c, 0x8c, 0x8c);
    c.keyFocus = QColor(0x00, 0x66, 0xff);
    c.keyText = QColor(0x00, 0x00, 0x00);
    c.keyTextPressed = c.keyText;
    c.hover = QColor(0x80, 0x80, 0x80);
    c.missingPicture = QColor(0xf4, 0xf4, 0xf4);
    c.missingPictureBorder = QColor(0xb0, 0xb0, 0xb0);
    return c;
}

// Dark fields and light ink, for a dark room: nothing brighter than the ink, the keys a step
// above their panel, their outlines a step above that.
Look::Colours darkLook() {
    Look::Colours c;
    c.window = QColor(0x1e, 0x1e, 0x1e);
    c.windowText = QColor(0xe6, 0xe6, 0xe6);
    c.base = QColor(0x14, 0x14, 0x14);
    c.text = c.windowText;
    c.button = QColor(0x33, 0x33, 0x33);
    c.buttonText = c.windowText;
    c.light = QColor(0x5a, 0x5a, 0x5a);
    c.midlight = QColor(0x46, 0x46, 0x46);
    c.mid = QColor(0x6e, 0x6e, 0x6e);
    c.dark = QColor(0x0f, 0x0f, 0x0f);
    c.shadow = QColor(0x00, 0x00, 0x00);
    c.highlight = QColor(0x4d, 0x9d, 0xe0);
    c.highlightedText = QColor(0x00, 0x00, 0x00);
    c.placeholderText = QColor(0x8c, 0x8c, 0x8c);
    c.page = QColor(0x1a, 0x1a, 0x1a);
    c.panel = QColor(0x24, 0x24, 0x24);
    c.panelBorder = QColor(0x5a, 0x5a, 0x5a);
    c.keyFace = QColor(0x33, 0x33, 0x33);
    c.keyFaceHovered = QColor(0x3d, 0x3d, 0x3d);
    c.keyFacePressed = QColor(0x50, 0x50, 0x50);
    c.keyBorder = QColor(0x78, 0x78, 0x78);
    c.keyFocus = QColor(0x5a, 0xa0, 0xff);
    c.keyText = c.windowText;
    c.keyTextPressed = c.windowText;
    c.hover = QColor(0xc8, 0xc8, 0xc8);
    c.missingPicture = QColor(0x24, 0x24, 0x24);
    c.missingPictureBorder = QColor(0x5a, 0x5a, 0x5a);
    return c;
}

// Full contrast: ink and outlines in `ink` on plain fields of `field`, nothing between. A key
// pressed turns to ink with its caption in the field's colour, so that the press still shows;
// the focus is marked in a colour that stands out against both.
Look::Colours contrastLook(QColor field, QColor ink, QColor focus) {
    Look::Colours c;
    c.window = c.base = c.button = c.light = c.midlight = field;
    c.windowText = c.text = c.buttonText = c.placeholderText = ink;
    c.mid = c.dark = c.shadow = ink;
    c.highlight = ink;
    c.highlightedText = field;
    c.page = c.panel = c.keyFace = c.keyFaceHovered = c.missingPicture = field;
    c.panelBorder = c.keyBorder = c.missingPictureBorder = ink;
    c.keyFacePressed = ink;
    c.keyText = ink;
    c.keyTextPressed = field;
    c.keyFocus = focus;
    c.hover = ink;
    return c;
}

} // namespace

Look::Look(QObject *parent) : QObject(parent), m_colours(coloursOf(m_look)) {}

Look::Colours Look::coloursOf(LookName look) {
    switch (look) {
    case LookName::Light:
        return lightLook();
    case LookName::Dark:
        return darkLook();
    case LookName::HighContrast:
        return contrastLook(Qt::white, Qt::black, QColor(0x00, 0x00, 0xff));
    case LookName::HighContrastDark:
        return contrastLook(Qt::black, Qt::white, QColor(0xff, 0xff, 0x00));
    }
    return lightLook();
}

void Look::setLook(LookName look) {
    if (look == m_look)
        return;
    m_look = look;
    m_colours = coloursOf(look);
    emit changed();
}

void Look::paint(QObject *palette) const {
    if (!palette)
        return;
    const Colours &c = m_colours;
    const std::pair<const char *, QColor> roles[] = {
        {"window", c.window},
        {"windowText", c.windowText},
        {"base", c.base},
        {"alternateBase", c.base},
        {"text", c.text},
        {"button", c.button},
        {"buttonText", c.buttonText},
        {"brightText", c.windowText},
        {"light", c.light},
        {"midlight", c.midlight},
        {"mid", c.mid},
        {"dark", c.dark},
        {"shadow", c.shadow},
        {"highlight", c.highlight},
        {"highlightedText", c.highlightedText},
        {"placeholderText", c.placeholderText},
        {"toolTipBase", c.base},
        {"toolTipText", c.text},
    };
    const QMetaObject *type = palette->metaObject();
    for (const auto &[role, colour] : roles) {
        if (m_look != LookName::Light) {
            palette->setProperty(role, colour);
            continue;
        }
        const QMetaProperty property = type->property(type->indexOfProperty(role));
        if (property.isResettable())
            property.reset(palette);
    }
}

QString Look::pictures() const {
    return m_look == LookName::Light ? QString() : spellingOf(m_look) + QLatin1Char('/');
}

QString Look::hoverEllipse() const {
    // Made here rather than in the items' bindings: the same text for every key, and no script
    // run for each of them.
    return QStringLiteral("data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' "
                          "width='100' height='100'><ellipse cx='50' cy='50' rx='50' ry='50' "
                          "fill='%23%1'/></svg>")
        .arg(m_colours.hover.name().mid(1));
}

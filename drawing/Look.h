#pragma once

#include "base/LookName.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

// Every colour of the window's look, in one place, for the look chosen (LookName): the pages and
// the keys drawn by the window read them here by name; the toolkit's controls (the settings
// page's fields and check box, the message box) through the palettes paint() sets. The pictures'
// own colours are the artwork generator's, in its table of looks (tools/artwork/tables/looks.py),
// and each look has its pictures in a folder of its own (`pictures`).
//
// One for each window's QML engine, made by the engine as the first item asks for it; the
// window sets its look (MainWindowScene). A change of look is told at once, and everything
// drawn with it is drawn again.
class Look : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString name READ name NOTIFY changed)
    // Where the look's pictures are under image://pictures/: empty for the light look's own,
    // else the look's folder and a slash.
    Q_PROPERTY(QString pictures READ pictures NOTIFY changed)
    // The hover look's ellipse, one small picture in the look's colour that every key shares.
    Q_PROPERTY(QString hoverEllipse READ hoverEllipse NOTIFY changed)

    // The window's own parts: a page's ground, the panel of a group or page and its outline, the
    // captioned keys (face at rest, under the pointer, pressed; outline; outline with the
    // keyboard focus; caption at rest and pressed), the hover ellipse over a key, and the box
    // that stands in for a picture that cannot be read.
    Q_PROPERTY(QColor page READ page NOTIFY changed)
    Q_PROPERTY(QColor panel READ panel NOTIFY changed)
    Q_PROPERTY(QColor panelBorder READ panelBorder NOTIFY changed)
    Q_PROPERTY(QColor keyFace READ keyFace NOTIFY changed)
    Q_PROPERTY(QColor keyFaceHovered READ keyFaceHovered NOTIFY changed)
    Q_PROPERTY(QColor keyFacePressed READ keyFacePressed NOTIFY changed)
    Q_PROPERTY(QColor keyBorder READ keyBorder NOTIFY changed)
    Q_PROPERTY(QColor keyFocus READ keyFocus NOTIFY changed)
    Q_PROPERTY(QColor keyText READ keyText NOTIFY changed)
    Q_PROPERTY(QColor keyTextPressed READ keyTextPressed NOTIFY changed)
    Q_PROPERTY(QColor hover READ hover NOTIFY changed)
    Q_PROPERTY(QColor missingPicture READ missingPicture NOTIFY changed)
    Q_PROPERTY(QColor missingPictureBorder READ missingPictureBorder NOTIFY changed)

public:
    // Every colour a look sets.
    struct Colours {
        QColor window, windowText, base, text, button, buttonText, light, midlight, mid, dark,
            shadow, highlight, highlightedText, placeholderText;
        QColor page, panel, panelBorder, keyFace, keyFaceHovered, keyFacePressed, keyBorder,
            keyFocus, keyText, keyTextPressed, hover, missingPicture, missingPictureBorder;
    };

    explicit Look(QObject *parent = nullptr);

    // The colours of a look. The light look's palette is the desktop's own (the application's),
    // as it was before there were looks to choose.
    static Colours coloursOf(LookName look);

    LookName look() const { return m_look; }
    void setLook(LookName look);

    QString name() const { return spellingOf(m_look); }
    QString pictures() const;
    QString hoverEllipse() const;

    // Sets these roles on a palette of the toolkit's items (an item's, the window's, a
    // pop-up's: QML's `palette`), in every state; in the light look it puts them back to the
    // toolkit's own, which the controls and boxes have always been drawn in (white fields and
    // boxes). QML takes no whole palette from C++, and a role bound one by one would be written
    // out again for each owner.
    Q_INVOKABLE void paint(QObject *palette) const;
    QColor page() const { return m_colours.page; }
    QColor panel() const { return m_colours.panel; }
    QColor panelBorder() const { return m_colours.panelBorder; }
    QColor keyFace() const { return m_colours.keyFace; }
    QColor keyFaceHovered() const { return m_colours.keyFaceHovered; }
    QColor keyFacePressed() const { return m_colours.keyFacePressed; }
    QColor keyBorder() const { return m_colours.keyBorder; }
    QColor keyFocus() const { return m_colours.keyFocus; }
    QColor keyText() const { return m_colours.keyText; }
    QColor keyTextPressed() const { return m_colours.keyTextPressed; }
    QColor hover() const { return m_colours.hover; }
    QColor missingPicture() const { return m_colours.missingPicture; }
    QColor missingPictureBorder() const { return m_colours.missingPictureBorder; }

signals:
    void changed();

private:
    LookName m_look = LookName::Light;
    Colours m_colours;
};

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The looks of the window: the light look, which a desktop that says nothing gets; a dark look,
// for a dark room; and a look of full contrast, black on white or white on black, for weak eyes.
enum class LookName { Light, Dark, HighContrast, HighContrastDark };

// The look for the desktop's preferences, as the desktop portal gives them: the colour scheme
// 0 (none), 1 (prefer dark) or 2 (prefer light), the contrast 0 (normal) or 1 (higher). A value
// the portal does not define counts as no preference.
LookName lookForPreferences(quint32 colorScheme, quint32 contrast);

// The look's name as the command line spells it ("light", "dark", "high-contrast",
// "high-contrast-dark"), which is also the folder of its pictures.
QString spellingOf(LookName look);
std::optional<LookName> lookSpelled(const QString &spelling);
QStringList lookSpellings();

/*
 * Chooses a look from the desktop's preferences and converts between looks and their command-line
 * spellings. kLooks fixes the order in which spellings are searched and listed, and spellingOf is
 * the only place a spelling is written, so lookSpelled and lookSpellings always agree with it.
 */
#include "base/LookName.h"

#include <array>

namespace {

constexpr std::array kLooks{LookName::Light, LookName::Dark, LookName::HighContrast,
                            LookName::HighContrastDark};

} // namespace

LookName lookForPreferences(quint32 colorScheme, quint32 contrast) {
    // Only 1 means dark; 0, 2 and any other value give a light look. For example, (2, 1) gives
    // HighContrast and (1, 0) gives Dark.
    const bool dark = colorScheme == 1;
    if (contrast == 1)
        return dark ? LookName::HighContrastDark : LookName::HighContrast;
    return dark ? LookName::Dark : LookName::Light;
}

QString spellingOf(LookName look) {
    switch (look) {
    case LookName::Light:
        return QStringLiteral("light");
    case LookName::Dark:
        return QStringLiteral("dark");
    case LookName::HighContrast:
        return QStringLiteral("high-contrast");
    case LookName::HighContrastDark:
        return QStringLiteral("high-contrast-dark");
    }
    return {};
}

std::optional<LookName> lookSpelled(const QString &spelling) {
    // A case-sensitive linear search over all four looks, so "Dark" or an unknown word gives
    // nullopt.
    for (LookName look : kLooks) {
        if (spellingOf(look) == spelling)
            return look;
    }
    return std::nullopt;
}

QStringList lookSpellings() {
    QStringList spellings;
    for (LookName look : kLooks)
        spellings.append(spellingOf(look));
    return spellings;
}

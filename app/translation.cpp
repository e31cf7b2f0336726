#include "app/translation.h"

#include "presentation/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

const QString Folder = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("luckwell_");

} // namespace

QStringList Translations::shipped()
{
    QStringList names;
    const QStringList files =
        QDir(Folder).entryList({Prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        names << f.mid(Prefix.size()).chopped(3);
    return names;
}

Translations::Translations(const QStringList& preferred)
{
    const QString chosen = language::choose(preferred, shipped());
    if (chosen.isEmpty() || !m_game.load(Prefix + chosen, Folder))
        return;
    m_language = chosen;
    m_gameInstalled = QCoreApplication::installTranslator(&m_game);
    // Qt's own texts of the pickers, where the system has them; without them the pickers stay
    // in English and the game's own windows are translated all the same.
    if (m_qt.load(QStringLiteral("qtbase_") + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations()
{
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_gameInstalled)
        QCoreApplication::removeTranslator(&m_game);
}

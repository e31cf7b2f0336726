#pragma once
// The game's texts in the player's language: the translation compiled into the program, and
// Qt's own for the dialogs it lends us (the colour and font pickers), both chosen from the
// desktop's languages. Needs the application object, and lasts while it lives: the texts are
// English again once it is gone.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

class Translations {
public:
    explicit Translations(const QStringList& preferred = QLocale::system().uiLanguages());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language installed ("fi"), or empty for the English texts.
    QString language() const { return m_language; }
    // The languages the program carries a translation for.
    static QStringList shipped();

private:
    QTranslator m_game;
    QTranslator m_qt;
    QString m_language;
    bool m_gameInstalled = false;
    bool m_qtInstalled = false;
};

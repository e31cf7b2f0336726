#include "presentation/accessibility.h"

#include <QCoreApplication>

namespace a11y {

namespace {

// Our own names for the built-in art, in the order of its fruit pictures.
const char* const BuiltInFruits[8] = {
    QT_TRANSLATE_NOOP("AccessibleNames", "Watermelon"), QT_TRANSLATE_NOOP("AccessibleNames", "Grapes"),
    QT_TRANSLATE_NOOP("AccessibleNames", "Pineapple"),  QT_TRANSLATE_NOOP("AccessibleNames", "Plum"),
    QT_TRANSLATE_NOOP("AccessibleNames", "Pear"),       QT_TRANSLATE_NOOP("AccessibleNames", "Orange"),
    QT_TRANSLATE_NOOP("AccessibleNames", "Lemon"),      QT_TRANSLATE_NOOP("AccessibleNames", "Cherries")};
const char* const Suits[4] = {
    QT_TRANSLATE_NOOP("AccessibleNames", "hearts"), QT_TRANSLATE_NOOP("AccessibleNames", "spades"),
    QT_TRANSLATE_NOOP("AccessibleNames", "diamonds"), QT_TRANSLATE_NOOP("AccessibleNames", "clubs")};

QString spoken(const char* text)
{
    return QCoreApplication::translate("AccessibleNames", text);
}

} // namespace

QString builtInFruitName(int index)
{
    if (index < 0 || index > 7)
        return unknownFruitName();
    return spoken(BuiltInFruits[index]);
}

QString skinFruitName(int index)
{
    if (index < 0 || index > 7)
        return unknownFruitName();
    return QCoreApplication::translate("AccessibleNames", "fruit %1", "a fruit of a skin, by its place")
        .arg(index + 1);
}

QString unknownFruitName()
{
    return QCoreApplication::translate("AccessibleNames", "old fruit");
}

QString fontPickerName()
{
    return QCoreApplication::translate("AccessibleNames", "Choose font");
}

QString blinkColourPickerName()
{
    return QCoreApplication::translate("AccessibleNames", "Choose blink color");
}

QString textColourPickerName()
{
    return QCoreApplication::translate("AccessibleNames", "Choose text color");
}

QString folderListName()
{
    return QCoreApplication::translate("AccessibleNames", "Folder");
}

QString withoutMnemonic(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            // "&&" is a literal ampersand; a lone "&" only marks the next character.
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += caption.at(i);
    }
    return out;
}

QChar mnemonicOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return QChar();
}

QString counterName(const QString& caption)
{
    QString name = withoutMnemonic(caption).trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

QString lockAnnouncement(const QString& lockName, bool held)
{
    return (held ? QCoreApplication::translate("AccessibleNames", "%1 on", "a lock, now held")
                 : QCoreApplication::translate("AccessibleNames", "%1 off", "a lock, now free"))
        .arg(lockName);
}

QString counterAnnouncement(const QString& name, std::int64_t value)
{
    return name + u' ' + QString::number(value);
}

QString rowText(const QStringList& fruits)
{
    return fruits.join(QStringLiteral(", "));
}

QString spinAnnouncement(const QStringList& middleRow, std::int64_t won, std::int64_t money, bool betDropped)
{
    QString said = rowText(middleRow);
    if (won > 0)
        said = QCoreApplication::translate("AccessibleNames", "%1. Won %2").arg(said).arg(won);
    said += QStringLiteral(". ") +
            counterAnnouncement(QCoreApplication::translate("AccessibleNames", "Money", "the money counter"),
                                money);
    if (betDropped)
        said += QStringLiteral(". ") + QCoreApplication::translate("AccessibleNames", "Bet back to 1");
    return said;
}

QString cardName(int suit, int value)
{
    QString face;
    switch (value) {
    case 1:
        face = QCoreApplication::translate("AccessibleNames", "Ace");
        break;
    case 11:
        face = QCoreApplication::translate("AccessibleNames", "Jack");
        break;
    case 12:
        face = QCoreApplication::translate("AccessibleNames", "Queen");
        break;
    case 13:
        face = QCoreApplication::translate("AccessibleNames", "King");
        break;
    default:
        face = QString::number(value);
        break;
    }
    const QString suitName = suit >= 0 && suit < 4 ? spoken(Suits[suit]) : QString();
    return suitName.isEmpty() ? face
                              : QCoreApplication::translate("AccessibleNames", "%1 of %2",
                                                            "a card: its value, then its suit")
                                    .arg(face, suitName);
}

QString doubleUpAnnouncement(int suit, int value, bool won, std::int64_t lastWinAfter, std::int64_t stake,
                             std::int64_t money)
{
    QString said = cardName(suit, value);
    if (won)
        said = QCoreApplication::translate("AccessibleNames", "%1. Won %2").arg(said).arg(lastWinAfter);
    else if (stake > 0)
        said = QCoreApplication::translate("AccessibleNames", "%1. Lost %2").arg(said).arg(stake);
    else
        said = QCoreApplication::translate("AccessibleNames", "%1. Lost").arg(said);
    return said + QStringLiteral(". ") +
           counterAnnouncement(QCoreApplication::translate("AccessibleNames", "Money", "the money counter"),
                               money);
}

QString gameOver()
{
    return QCoreApplication::translate("AccessibleNames", "Game over.");
}

QString newGameAnnouncement(std::int64_t money)
{
    return QCoreApplication::translate("AccessibleNames", "New game.") + u' ' +
           counterAnnouncement(QCoreApplication::translate("AccessibleNames", "Money", "the money counter"),
                               money);
}

QString noWinningsToTake()
{
    return QCoreApplication::translate("AccessibleNames", "No winnings to take");
}

QString nothingToDouble()
{
    return QCoreApplication::translate("AccessibleNames", "Nothing to double");
}

QString locksNotAvailable()
{
    return QCoreApplication::translate("AccessibleNames", "Locks not available");
}

QString twoLocksAtMost()
{
    return QCoreApplication::translate("AccessibleNames", "Two locks at most");
}

QString menuName()
{
    return QCoreApplication::translate("AccessibleNames", "Menu", "the menu icon");
}

QString paytableRow(const QStringList& fruits, int factor)
{
    // The first fruit as a name, the others as words of the sentence.
    QStringList words;
    for (qsizetype i = 0; i < fruits.size(); ++i)
        words << (i == 0 ? fruits[i] : fruits[i].toLower());
    return words.join(QStringLiteral(", ")) + QStringLiteral(": ") +
           QCoreApplication::translate("AccessibleNames", "%1 times the bet").arg(factor);
}

QString otherCombinations(const QString& caption, const QStringList& firstFruits, const QString& text)
{
    return caption + u' ' + firstFruits.join(QStringLiteral(", ")) + QStringLiteral(". ") + text;
}

QString paytableListName()
{
    return QCoreApplication::translate("AccessibleNames", "Winning combinations");
}

QString swatchName(const QString& caption, const QString& hex)
{
    return counterName(caption) + QStringLiteral(": ") + hex.toUpper();
}

QString top10Row(int place, const QString& name, std::int64_t score)
{
    return QString::number(place) + QStringLiteral(". ") + name + QStringLiteral(", ") +
           QString::number(score);
}

QString top10Entered(int row)
{
    return QCoreApplication::translate("AccessibleNames", "Added to the Top 10 at place %1").arg(row + 1);
}

} // namespace a11y

/*
 * Builds the phrases a screen reader speaks, as plain text made from the arguments alone; no state
 * is kept between calls. Small pieces feed larger ones: captions lose their access-key marks
 * before they become counter or swatch names, and a row of fruits or a card opens the sentence
 * that goes on to the win and the money. Fruit indexes and suits outside their tables get a
 * fallback wording instead of being looked up.
 */
#include "presentation/accessibility.h"

namespace a11y {

namespace {

// Our own names for the built-in art, in the order of its fruit pictures.
const char* const BuiltInFruits[8] = {"Watermelon", "Grapes", "Pineapple", "Plum",
                                      "Pear",       "Orange", "Lemon",     "Cherries"};
// cardName() indexes this table with the suit number, so its order must stay that of the card
// rule.
const char* const Suits[4] = {"hearts", "spades", "diamonds", "clubs"};

} // namespace

QString builtInFruitName(int index)
{
    // The bound is the size of BuiltInFruits written out; a longer table needs it raised as well.
    if (index < 0 || index > 7)
        return unknownFruitName();
    return QString::fromLatin1(BuiltInFruits[index]);
}

QString skinFruitName(int index)
{
    if (index < 0 || index > 7)
        return unknownFruitName();
    // Indexes count from 0 and the spoken numbers from 1, so index 7 is read as "fruit 8".
    return QStringLiteral("fruit %1").arg(index + 1);
}

QString unknownFruitName()
{
    return QStringLiteral("old fruit");
}

QString fontPickerName()
{
    return QStringLiteral("Choose font");
}

QString blinkColourPickerName()
{
    return QStringLiteral("Choose blink color");
}

QString textColourPickerName()
{
    return QStringLiteral("Choose text color");
}

QString folderListName()
{
    return QStringLiteral("Folder");
}

QString withoutMnemonic(const QString& caption)
{
    // "R&&D &List" becomes "R&D List". A lone "&" at the very end marks nothing and is dropped
    // too.
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            // "&&" is a literal ampersand; a lone "&" only marks the next character.
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
                out += u'&';
                // Steps past the second ampersand of the pair, which would otherwise be taken for
                // the mark of the character after it.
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
    // Stops one short of the end because a mark needs a character after it; an empty caption or a
    // trailing "&" therefore gives the null character.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) == u'&') {
            // Without this step "A&&B" would report 'B' as its access key.
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return QChar();
}

QString counterName(const QString& caption)
{
    // Trimmed before the colon test so that "Money: " is still seen to end in one, and again on
    // return so that "Money :" leaves no blank behind. One colon at most is removed.
    QString name = withoutMnemonic(caption).trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

QString lockAnnouncement(const QString& lockName, bool held)
{
    return lockName + (held ? QStringLiteral(" on") : QStringLiteral(" off"));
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
    // A roll that paid nothing has no win sentence: "Pear, Cherries, Plum. Money 45". With a win
    // of 39 it reads "Pear, Cherries, Plum. Won 39. Money 45".
    if (won > 0)
        said += QStringLiteral(". Won ") + QString::number(won);
    said += QStringLiteral(". ") + counterAnnouncement(QStringLiteral("Money"), money);
    if (betDropped)
        said += QStringLiteral(". Bet back to 1");
    return said;
}

QString cardName(int suit, int value)
{
    QString face;
    switch (value) {
    case 1:
        face = QStringLiteral("Ace");
        break;
    case 11:
        face = QStringLiteral("Jack");
        break;
    case 12:
        face = QStringLiteral("Queen");
        break;
    case 13:
        face = QStringLiteral("King");
        break;
    default:
        // Any value without a face name is read as its number, with no check that such a card
        // exists.
        face = QString::number(value);
        break;
    }
    // The range test comes before the lookup; an unknown suit leaves the face alone, as in
    // "Queen".
    const QString suitName = suit >= 0 && suit < 4 ? QString::fromLatin1(Suits[suit]) : QString();
    return suitName.isEmpty() ? face : face + QStringLiteral(" of ") + suitName;
}

QString doubleUpAnnouncement(int suit, int value, bool won, std::int64_t lastWinAfter, std::int64_t stake,
                             std::int64_t money)
{
    // A win speaks the winnings as they stand after the double, a loss speaks the stake that went.
    // A stake of 0 or less is not worth a number, so the sentence is then just "Lost".
    QString said = cardName(suit, value);
    if (won)
        said += QStringLiteral(". Won ") + QString::number(lastWinAfter);
    else if (stake > 0)
        said += QStringLiteral(". Lost ") + QString::number(stake);
    else
        said += QStringLiteral(". Lost");
    return said + QStringLiteral(". ") + counterAnnouncement(QStringLiteral("Money"), money);
}

QString gameOver()
{
    return QStringLiteral("Game over.");
}

QString newGameAnnouncement(std::int64_t money)
{
    return QStringLiteral("New game. ") + counterAnnouncement(QStringLiteral("Money"), money);
}

QString noWinningsToTake()
{
    return QStringLiteral("No winnings to take");
}

QString nothingToDouble()
{
    return QStringLiteral("Nothing to double");
}

QString locksNotAvailable()
{
    return QStringLiteral("Locks not available");
}

QString twoLocksAtMost()
{
    return QStringLiteral("Two locks at most");
}

QString menuName()
{
    return QStringLiteral("Menu");
}

QString paytableRow(const QStringList& fruits, int factor)
{
    // The first fruit as a name, the others as words of the sentence.
    QStringList words;
    for (qsizetype i = 0; i < fruits.size(); ++i)
        words << (i == 0 ? fruits[i] : fruits[i].toLower());
    return words.join(QStringLiteral(", ")) + QStringLiteral(": ") + QString::number(factor) +
           QStringLiteral(" times the bet");
}

QString otherCombinations(const QString& caption, const QStringList& firstFruits, const QString& text)
{
    return caption + u' ' + firstFruits.join(QStringLiteral(", ")) + QStringLiteral(". ") + text;
}

QString paytableListName()
{
    return QStringLiteral("Winning combinations");
}

QString swatchName(const QString& caption, const QString& hex)
{
    // counterName() takes the mark and the colon off the caption first, so "&Blink colour:" does
    // not end up with two colons.
    return counterName(caption) + QStringLiteral(": ") + hex.toUpper();
}

QString top10Row(int place, const QString& name, std::int64_t score)
{
    return QString::number(place) + QStringLiteral(". ") + name + QStringLiteral(", ") +
           QString::number(score);
}

QString top10Entered(int row)
{
    // Rows count from 0 while top10Row() is given places from 1; row 0 is spoken as place 1.
    return QStringLiteral("Added to the Top 10 at place ") + QString::number(row + 1);
}

} // namespace a11y

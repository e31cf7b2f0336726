/*
 * Turns the text of a reel file into three strips or the first error met, and words the messages
 * for the player. parseStrips gathers the numbers in one flat list and cuts it into reels only
 * once it is full. A StripError becomes text through stripErrorText, which then serves as the
 * problem in stripFileDamagedMessage.
 */
#include "rules/strip_file.h"

#include <QCoreApplication>
#include <QStringList>

std::variant<Strips, StripError> parseStrips(const QString& text)
{
    std::vector<int> values;
    values.reserve(StripEntries);
    QString normalised = text;
    // The pair is folded before the lone carriage return; the other way round, each pair would
    // become two line breaks and the reported line numbers would be too high.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalised.split(QLatin1Char('\n'));
    int lastLine = 1;
    for (int l = 0; l < lines.size() && int(values.size()) < StripEntries; ++l) {
        const QString line = lines[l].trimmed();
        if (line.isEmpty())
            continue; // blank lines separate nothing
        // Kept for the error of too few numbers, which then points at the last line with content
        // and not at blank lines after it.
        lastLine = l + 1;
        QStringList fields = line.split(QLatin1Char(','));
        // One closing comma is forgiven: "1,2," gives two fields, but "1,2,," still leaves an
        // empty one, which is reported.
        if (fields.size() > 1 && fields.last().trimmed().isEmpty())
            fields.removeLast(); // a comma at the end of a line before the line break
        for (const QString& raw : fields) {
            // Tested before the field is looked at, so text behind the last needed number on the
            // same line is no error.
            if (int(values.size()) == StripEntries)
                break;
            const QString field = raw.trimmed();
            const int entry = int(values.size()) + 1;
            if (field.isEmpty())
                return StripError{
                    entry, l + 1,
                    QCoreApplication::translate("StripFile", "is empty", "an entry of the reel file")};
            // A sign passes only in front of something: "-3" counts as a whole number here and is
            // refused below for its range, while a lone "-" is not a number.
            bool digits = true;
            for (qsizetype i = 0; i < field.size(); ++i)
                if (!(field[i] >= QLatin1Char('0') && field[i] <= QLatin1Char('9')) &&
                    !(i == 0 && field.size() > 1 &&
                      (field[i] == QLatin1Char('-') || field[i] == QLatin1Char('+'))))
                    digits = false;
            // Only a bounded piece of the file goes into the message.
            const QString shown = field.size() > 20 ? field.left(20) + QChar(0x2026) : field;
            if (!digits)
                return StripError{
                    entry, l + 1,
                    QCoreApplication::translate("StripFile", "\"%1\" is not a whole number").arg(shown)};
            bool ok = false;
            const int v = field.toInt(&ok, 10);
            // A whole number too long for any integer is still a whole number, just out of range.
            if (!ok || v < 0 || v >= FruitCount)
                return StripError{
                    entry, l + 1,
                    QCoreApplication::translate("StripFile", "%1 is not a fruit number from 0 to 7")
                        .arg(shown)};
            values.push_back(v);
        }
    }
    if (int(values.size()) < StripEntries)
        return StripError{
            int(values.size()) + 1, lastLine,
            QCoreApplication::translate("StripFile", "is missing: the file holds only %1 of the %2 numbers")
                .arg(values.size())
                .arg(StripEntries)};
    Strips strips;
    auto it = values.begin();
    // The list holds exactly the sum of StripLengths here, so the iterator stays in range: the
    // reels take values 0..14, 15..26 and 27..36.
    for (int k = 0; k < 3; ++k) {
        strips[k].assign(it, it + StripLengths[k]);
        it += StripLengths[k];
    }
    return strips;
}

QString contactSentence()
{
    return QCoreApplication::translate(
        "StripFile", "If there're more problems, please contact creator at support@orvanta.example or "
                     "luckwell@games.example.org. Remember to tell everything containing to the problem "
                     "(error message etc.)");
}

QString stripFileMissingMessage(const QString& name, const QString& folder)
{
    // Both texts go in with one call, so a "%2" inside the name is not taken for a place to fill.
    return QCoreApplication::translate("StripFile", "'%1' missing! It should be found at directory '%2'.")
               .arg(name, folder) +
           QChar(13) + contactSentence();
}

QString stripFileDamagedMessage(const QString& name, const QString& folder, const QString& problem)
{
    return QCoreApplication::translate(
               "StripFile",
               "'%1' at directory '%2' is damaged: %3. It should hold 37 fruit numbers from 0 to 7, "
               "separated by commas or line breaks.")
               .arg(name, folder, problem) +
           QChar(13) + contactSentence();
}

QString stripFileUnopenedMessage(const QString& name, const QString& folder, const QString& why)
{
    // Not the content's fault: the message says what stands in the way instead.
    return QCoreApplication::translate("StripFile", "'%1' at directory '%2' cannot be opened: %3.")
               .arg(name, folder, why) +
           QChar(13) + contactSentence();
}

QString stripErrorText(const StripError& e)
{
    // The problem text goes in last because it can quote the file: a "%1" in it would be filled by
    // a later arg call.
    return QCoreApplication::translate("StripFile", "entry %1 (line %2) %3")
        .arg(e.entry)
        .arg(e.line)
        .arg(e.what);
}

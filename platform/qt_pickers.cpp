#include "platform/qt_pickers.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>

std::optional<QColor> QtPickers::pickColor(QWidget* parent, const QString& title, const QColor& initial,
                                           int flags)
{
    // Qt's picker always offers the custom colours, so flag 2 needs nothing more.
    const QColor start = (flags & 1) != 0 ? initial : QColor(Qt::white);
    const QColor chosen = QColorDialog::getColor(start, parent, title);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<FontChoice> QtPickers::pickFont(QWidget* parent, const QString& title,
                                              const FontChoice& initial, int /*flags*/)
{
    // Every font the desktop offers is a screen font, so the "screen fonts only" flag
    // narrows nothing here.
    // The picker lists the faces that are installed; a name such as "Arial" that reaches
    // one only through substitution is shown as the face it resolves to.
    QFont start(initial.name);
    if (initial.points > 0)
        start.setPointSizeF(initial.points);
    start.setBold(initial.bold);
    start.setItalic(initial.italic);
    const QString resolved = QFontInfo(start).family();
    start.setFamily(resolved);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, parent, title);
    if (!ok)
        return std::nullopt;
    const double points = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : chosen.pixelSize() * 72.0 / 96.0;
    // Kept on the face it was on, the name stays as it was.
    const QString name = chosen.family() == resolved ? initial.name : chosen.family();
    return FontChoice{name, points, chosen.bold(), chosen.italic()};
}

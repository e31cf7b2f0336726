#include "platform/desktop.h"

#include "platform/picture.h"
#include "platform/services.h"
#include "platform/units.h"

#include <QApplication>
#include <QBitmap>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QWidget>

namespace desktop {

void useGameFaces()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    const QFont dialogs = units::font(QStringLiteral("MS Sans Serif"), 8.25);
    for (const char* dialog : {"QMessageBox", "QColorDialog", "QFontDialog"})
        QApplication::setFont(dialogs, dialog);
}

QCursor handCursor()
{
    const Picture hand = Picture::fromSvg(QStringLiteral(":/art/hand.svg"));
    // Drawn for the sharpest screen there is; a window has no screen of its own before it shows.
    const qreal dpr = qGuiApp->devicePixelRatio();
    return QCursor(QPixmap::fromImage(hand.rendered(QSize(11, 11), dpr)), 4, 1);
}

QCursor titleCursor()
{
    QImage bits(32, 32, QImage::Format_MonoLSB);
    bits.setColor(0, QColor(Qt::color0).rgb());
    bits.setColor(1, QColor(Qt::color1).rgb());
    bits.fill(0);
    bits.setPixel(0, 0, 1);
    const QBitmap bitmap = QBitmap::fromImage(bits);
    // Bitmap 1 and mask 1 is black; the mask keeps every other pixel transparent.
    return QCursor(bitmap, bitmap, 0, 0);
}

void popup(PopupService* service, QMenu& menu, QWidget& window, QPoint at)
{
    if (service) {
        service->popup(menu, window, at);
        return;
    }
    // In a left-to-right desktop the menu opens with its left edge at the point.
    menu.popup(window.mapToGlobal(at));
}

} // namespace desktop

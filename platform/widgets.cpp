#include "platform/widgets.h"

#include <QEvent>

#include "platform/accessibility.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "platform/wm_frame.h"
#include "presentation/window_place.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <cmath>
#include <optional>

Control::Control(QWidget* parent) : QWidget(parent)
{
    // Before anything asks for the control's accessible interface, so it is ours.
    accessibility::install();
    // Moves without a button held feed the hover help, so every control tracks the mouse.
    setMouseTracking(true);
}

void Control::setTwips(int left, int top, int width, int height)
{
    setGeometry(units::rect(left, top, width, height));
}

int Control::buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int Control::buttonSet(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int Control::shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int Control::keyAsciiOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    default:
        break;
    }
    const QList<uint> chars = event.text().toUcs4();
    if (chars.size() != 1)
        return 0;
    // A character that code page does not have still is a key press: it arrives as "?", the
    // way such characters reach a Windows-1252 program, which no command takes.
    return textfile::windows1252Code(char32_t(chars.front())).value_or('?');
}

// Positions are taken from the pointer's place on the desktop against where the window was last
// put, not from the event's own window-relative place: on X11 a window that the game has just
// moved (dragging itself) can still get events measured from where it stood before, and a drag
// fed those would overshoot and jitter.
static QPointF localPosition(const QWidget& control, const QMouseEvent& event)
{
    // The window's own idea of its place is the one a move has just set; a drag that measures
    // from it here and moves from it in its handler lands where the pointer says, whatever the
    // window system has caught up with.
    const QWidget* top = control.window();
    const QPoint origin = top->geometry().topLeft() + control.mapTo(top, QPoint(0, 0));
    return event.globalPosition() - QPointF(origin);
}

void Control::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = localPosition(*this, *event);
    Q_EMIT mouseDown(buttonCode(event->button()), shiftState(event->modifiers()), units::twipsF(p.x()),
                     units::twipsF(p.y()));
    event->accept();
}

void Control::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = localPosition(*this, *event);
    Q_EMIT mouseMove(buttonSet(event->buttons()), shiftState(event->modifiers()), units::twipsF(p.x()),
                     units::twipsF(p.y()));
    event->accept();
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p = localPosition(*this, *event);
    // The widget may have been hidden or moved by the press handler; the click belongs to the
    // control only when the release lands on it.
    const bool over = isVisible() && rect().contains(p.toPoint());
    Q_EMIT mouseUp(buttonCode(event->button()), shiftState(event->modifiers()), units::twipsF(p.x()),
                   units::twipsF(p.y()));
    if (event->button() == Qt::LeftButton && over)
        Q_EMIT clicked();
    event->accept();
}

void Control::keyPressEvent(QKeyEvent* event)
{
    Q_EMIT keyDown(event->key(), shiftState(event->modifiers()));
    if (const int ascii = keyAsciiOf(*event))
        Q_EMIT keyPress(ascii);
    event->accept();
}

void Control::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    QWidget::changeEvent(event);
}

// --- Label ---------------------------------------------------------------------------------

Label::Label(QWidget* parent, const QString& caption) : Control(parent), m_caption(caption)
{
    m_font = units::font(QStringLiteral("MS Sans Serif"), 8.25);
}

void Label::setCaption(const QString& text)
{
    if (text == m_caption)
        return;
    const QString before = m_caption;
    m_caption = text;
    fit();
    update();
    // A reader that has read the caption hears of the change: a counter's as its text (it is
    // named by the caption beside it), any other label's as its name.
    if (accessibility::listening()) {
        if (qobject_cast<CounterLabel*>(this))
            accessibility::textChanged(this, before, text);
        else
            accessibility::nameChanged(this);
    }
}

void Label::setForeColor(const QColor& c)
{
    if (c == m_foreColor)
        return;
    m_foreColor = c;
    update();
}

void Label::setBackColor(const QColor& c)
{
    if (c == m_backColor)
        return;
    m_backColor = c;
    update();
}

void Label::setTransparent(bool on)
{
    m_transparent = on;
    update();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    fit();
}

void Label::setAlignment(Qt::Alignment a)
{
    m_alignment = a;
    update();
}

void Label::setCaptionFont(const QFont& f)
{
    // Bold or italic on the same size keeps the points; another size forgets them.
    if (f.pixelSize() != m_font.pixelSize() || f.pointSizeF() != m_font.pointSizeF())
        m_points = 0;
    m_font = f;
    fit();
    update();
}

void Label::setCaptionFont(const QFont& f, double points)
{
    setCaptionFont(f);
    m_points = points;
}

double Label::captionPoints() const
{
    if (m_points > 0)
        return m_points;
    if (m_font.pointSizeF() > 0)
        return m_font.pointSizeF();
    return m_font.pixelSize() * 72.0 / 96.0;
}

void Label::setMnemonic(bool on)
{
    m_mnemonic = on;
    fit();
    update();
}

void Label::setFit(Fit fit)
{
    m_fit = fit;
    update();
}

void Label::setWordWrap(bool on)
{
    m_wordWrap = on;
    update();
}

void Label::setIndent(int pixels)
{
    m_indent = std::max(0, pixels);
    update();
}

void Label::fit()
{
    if (!m_autoSize || m_wordWrap)
        return;
    const QFontMetrics fm(m_font);
    const QRect r =
        fm.boundingRect(QRect(0, 0, 10000, 1000), m_mnemonic ? Qt::TextShowMnemonic : 0, m_caption);
    resize(qMax(1, r.width() + 1 + m_indent), qMax(1, fm.height()));
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_transparent)
        p.fillRect(rect(), m_backColor);
    QFont f = m_font;
    QString text = m_caption;
    const int flags = int(m_alignment) | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine) |
                      (m_mnemonic ? Qt::TextShowMnemonic : 0);
    if (m_fit != Fit::Clip && !m_autoSize && !m_wordWrap) {
        const QFontMetrics fm(f);
        const int room = width() - 2 - m_indent;
        if (const int wide = fm.horizontalAdvance(text); wide > room && room > 0) {
            if (m_fit != Fit::Shrink)
                text = fm.elidedText(text, m_fit == Fit::Elide ? Qt::ElideRight : Qt::ElideMiddle, room,
                                     m_mnemonic ? Qt::TextShowMnemonic : 0);
            else
                f.setPixelSize(std::max(6, f.pixelSize() * room / wide));
        }
    }
    p.setFont(f);
    p.setPen(m_foreColor);
    p.drawText(rect().adjusted(m_indent, 0, 0, 0), flags, text);
}

QString plainToolTip(const QString& text)
{
    if (text.isEmpty())
        return text;
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

// --- CounterLabel ----------------------------------------------------------------------------

std::int64_t CounterLabel::value() const
{
    bool ok = false;
    const qlonglong v = caption().trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

void CounterLabel::setValue(std::int64_t v)
{
    setCaption(QString::number(v));
}

// --- ImageBox ------------------------------------------------------------------------------

ImageBox::ImageBox(QWidget* parent) : Control(parent) {}

void ImageBox::setPicture(const Picture& p)
{
    if (p == m_picture)
        return;
    m_picture = p;
    if (m_autoSize && !p.isNull())
        resize(p.size());
    update();
}

void ImageBox::setStretch(bool on)
{
    m_stretch = on;
    update();
}

void ImageBox::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on && !m_picture.isNull())
        resize(m_picture.size());
}

void ImageBox::setBackColor(std::optional<QColor> c)
{
    if (c == m_backColor)
        return;
    m_backColor = c;
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_backColor)
        p.fillRect(rect(), *m_backColor);
    if (m_picture.isNull())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    m_picture.draw(p, m_stretch ? QRectF(rect()) : QRectF(QPointF(0, 0), QSizeF(m_picture.size())));
    if (m_focusMark && hasFocus()) {
        // A dotted line two pixels inside the edge: it follows the face's own outline
        // closely enough to read as part of the button, and stays clear of a caption
        // centred on it.
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(*m_focusMark, 1.0, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 3.0, 3.0);
    }
}

// --- accessibility and focus mark ------------------------------------------------------------

void Control::accessiblePress()
{
    // A disabled control takes no press, from a reader no more than from the mouse.
    if (!isEnabled())
        return;
    Q_EMIT mouseDown(1, 0, 0.0f, 0.0f);
    Q_EMIT mouseUp(1, 0, 0.0f, 0.0f);
    Q_EMIT clicked();
}

void ImageBox::setFocusMark(std::optional<QColor> c)
{
    if (c == m_focusMark)
        return;
    m_focusMark = c;
    if (hasFocus())
        update();
}

void ImageBox::focusInEvent(QFocusEvent* event)
{
    Control::focusInEvent(event);
    if (m_focusMark)
        update();
}

void ImageBox::focusOutEvent(QFocusEvent* event)
{
    Control::focusOutEvent(event);
    if (m_focusMark)
        update();
}

PadArrow::PadArrow(QWidget* parent, int t) : ImageBox(parent)
{
    setStretch(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTarget(t);
}

int PadArrow::target() const
{
    return property("tag").toString().toInt();
}

void PadArrow::setTarget(int t)
{
    setProperty("tag", QString::number(t));
}

void PadArrow::placeTwips(const QPointF& topLeft)
{
    // Half twips (a centred arrow over an odd width) fall to the pixel on the left.
    move(static_cast<int>(std::floor(topLeft.x() / units::TwipsPerPixel)),
         static_cast<int>(std::floor(topLeft.y() / units::TwipsPerPixel)));
}

QRectF PadArrow::twipsRect(const QWidget& control) const
{
    // Where the control stands in the arrow's parent, whoever the control's own parent is.
    const QPoint topLeft = parentWidget() ? control.mapTo(parentWidget(), QPoint(0, 0)) : control.pos();
    return {double(units::twips(topLeft.x())), double(units::twips(topLeft.y())),
            double(units::twips(control.width())), double(units::twips(control.height()))};
}

void setCaptionBold(QWidget* control, bool bold)
{
    if (!control)
        return;
    if (auto* label = qobject_cast<Label*>(control)) {
        QFont f = label->captionFont();
        if (f.bold() != bold) {
            f.setBold(bold);
            label->setCaptionFont(f);
        }
        return;
    }
    QFont f = control->font();
    if (f.bold() == bold)
        return;
    f.setBold(bold);
    control->setFont(f);
}

QColor systemColor(int index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 2:
        return pal.color(QPalette::Active, QPalette::Highlight);
    case 3: {
        const QColor c = pal.color(QPalette::Inactive, QPalette::Highlight);
        return c == pal.color(QPalette::Active, QPalette::Highlight) ? QColor(128, 128, 128) : c;
    }
    case 9:
        return pal.color(QPalette::Active, QPalette::HighlightedText);
    case 15:
        return pal.color(QPalette::Active, QPalette::Button);
    default:
        return pal.color(QPalette::Active, QPalette::Window);
    }
}

void useSystemColours()
{
    QPalette pal = QGuiApplication::palette();
    const QColor activeBar(0x22, 0x68, 0xA8);
    const QColor inactiveBar(0x66, 0x66, 0x66);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Highlight, group == QPalette::Inactive ? inactiveBar : activeBar);
        pal.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    QApplication::setPalette(pal);
}

double contrastRatio(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRect screenOf(const QWidget& window, ScreenService& screen)
{
    const QRect now = window.frameGeometry();
    return place::screenFor(screen.screens(), now, now);
}

namespace {

// The margins of the last window the window manager framed: what it will most likely put
// around the next one too, when it cannot be asked.
std::optional<QMargins> lastFrame;

bool framed(const QWidget& window)
{
    return window.frameGeometry().size() != window.size();
}

void centreByFrame(QWidget& window, ScreenService& screen, QMargins frame = {})
{
    const QRect area = screenOf(window, screen);
    const QSize outer = window.frameGeometry().size().grownBy(frame);
    const QPoint at(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                    area.top() + std::max(0, (area.height() - outer.height()) / 2));
    // A native window the window manager has not framed yet is placed by its client's corner
    // (Qt asks for static gravity then); any other by its frame's.
    const bool byClient = window.testAttribute(Qt::WA_WState_Created) && !framed(window);
    window.move(byClient ? at + QPoint(frame.left(), frame.top()) : at);
}

// The window manager's frame is only certain once it has taken the window in, after the first
// show: until then the frame reads as the client's own size. So the window is centred again,
// once, by its frame as soon as the frame is there (the window manager tells it with the move
// that places the client inside its frame); when the frame was known beforehand, that moves
// nothing.
class CentreOnceFramed : public QObject {
public:
    static constexpr const char* Name = "centre-once-framed";
    CentreOnceFramed(QWidget& window, ScreenService& screen) : QObject(&window), m_screen(screen)
    {
        setObjectName(QString::fromLatin1(Name));
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type != QEvent::Move && type != QEvent::Show && type != QEvent::Resize)
            return false;
        auto& window = static_cast<QWidget&>(*watched);
        if (!window.isVisible() || !framed(window))
            return false;
        window.removeEventFilter(this);
        const QRect outer = window.frameGeometry(), client = window.geometry();
        lastFrame = QMargins(client.left() - outer.left(), client.top() - outer.top(),
                             outer.right() - client.right(), outer.bottom() - client.bottom());
        centreByFrame(window, m_screen);
        deleteLater();
        return false;
    }

private:
    ScreenService& m_screen;
};

} // namespace

void centreOnScreen(QWidget& window, ScreenService& screen)
{
    // Before the first show the frame is not there yet: the window manager is asked what it
    // will be (or the last frame it drew is taken), so that the window maps where it stays.
    // A window without decoration gets none.
    QMargins frame;
    if (!framed(window) && !window.isVisible() && !(window.windowFlags() & Qt::FramelessWindowHint))
        frame = wmframe::requestExtents(window).value_or(lastFrame.value_or(QMargins()));
    centreByFrame(window, screen, frame);
    if (!framed(window) &&
        !window.findChild<QObject*>(QString::fromLatin1(CentreOnceFramed::Name), Qt::FindDirectChildrenOnly))
        new CentreOnceFramed(window, screen);
}

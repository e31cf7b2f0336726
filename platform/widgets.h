#pragma once
// The few kinds of control the game's windows are built from, placed in twips.
//
// Mouse rules the windows rely on: buttons are 1 left, 2 right, 4 middle (on a move, the set
// held); positions are twips relative to the control; a press captures the mouse until its
// release; a click follows only a left release over the same control; a hidden or disabled
// control is transparent to the mouse, so the event reaches whatever lies beneath it.

#include "platform/picture.h"
#include "platform/units.h"

#include <QColor>
#include <QFont>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

class Control : public QWidget {
    Q_OBJECT
public:
    explicit Control(QWidget* parent);

    void setTwips(int left, int top, int width, int height);
    int leftTwips() const { return units::twips(x()); }
    int topTwips() const { return units::twips(y()); }
    int widthTwips() const { return units::twips(width()); }
    int heightTwips() const { return units::twips(height()); }

    // The typed character as its Windows-1252 code, which for Latin-1 is the Unicode code
    // point ("€" 128, "Š" 138); "?" for a character that code page lacks; 0 for keys that
    // type nothing.
    static int keyAsciiOf(const class QKeyEvent& event);
    static int buttonCode(Qt::MouseButton button);
    static int buttonSet(Qt::MouseButtons buttons);
    static int shiftState(Qt::KeyboardModifiers modifiers);

Q_SIGNALS:
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    void clicked();
    void keyPress(int keyAscii);
    void keyDown(int keyCode, int shift);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

    // --- accessibility (the interfaces are in platform/accessibility.cpp) ---
public:
    // What a screen reader takes the control for. By default a label or a counter is static
    // text and an image box an image.
    enum class AccessibleKind { Default, Button, Toggle, StatusBar };
    void setAccessibleKind(AccessibleKind kind) { m_accessibleKind = kind; }
    AccessibleKind accessibleKind() const { return m_accessibleKind; }
    // A name worked out whenever a reader asks, for a control whose name follows what it shows
    // (a reel cell and its fruit): showing something new then costs nothing.
    void setAccessibleNameSource(std::function<QString()> source)
    {
        m_accessibleNameSource = std::move(source);
    }
    QString accessibleNameFromSource() const
    {
        return m_accessibleNameSource ? m_accessibleNameSource() : QString();
    }
    bool hasAccessibleNameSource() const { return bool(m_accessibleNameSource); }
    // Whether a toggle is on, asked for whenever a reader wants to know.
    void setAccessibleCheckedSource(std::function<bool()> source)
    {
        m_accessibleCheckedSource = std::move(source);
    }
    bool accessibleChecked() const { return m_accessibleCheckedSource && m_accessibleCheckedSource(); }
    // The key that presses a control with no access key in its caption ("1" for a lock).
    void setAccessibleShortcut(const QString& key) { m_accessibleShortcut = key; }
    QString accessibleShortcut() const { return m_accessibleShortcut; }
    // A press through the reader: the left button goes down, comes up and clicks, as it does
    // under the player's mouse, so every handler of a click runs.
    void accessiblePress();

private:
    AccessibleKind m_accessibleKind = AccessibleKind::Default;
    std::function<QString()> m_accessibleNameSource;
    std::function<bool()> m_accessibleCheckedSource;
    QString m_accessibleShortcut;
};

// Text on the window: a caption that is always plain text, never markup. On the game's own
// captions "&" marks the access key and is drawn as an underline; text from players and files
// turns that off, so it shows exactly as it is.
class Label : public Control {
    Q_OBJECT
public:
    // What a caption too wide for a label of fixed size does: cut off, end in "…" (names), put
    // the "…" in the middle (paths, whose last folder matters most), or draw smaller (numbers,
    // where a cut would read as another number).
    enum class Fit { Clip, Elide, ElideMiddle, Shrink };

    explicit Label(QWidget* parent, const QString& caption = QString());

    QString caption() const { return m_caption; }
    void setCaption(const QString& text);
    void setForeColor(const QColor& c);
    QColor foreColor() const { return m_foreColor; }
    void setBackColor(const QColor& c);
    QColor backColor() const { return m_backColor; }
    void setTransparent(bool on);
    void setAutoSize(bool on);
    void setAlignment(Qt::Alignment a);
    Qt::Alignment alignment() const { return m_alignment; }
    void setCaptionFont(const QFont& f);
    // The same, remembering the point size the font was asked in: captions are drawn in whole
    // pixels, and 13 pixels cannot tell 10 points from 9.75.
    void setCaptionFont(const QFont& f, double points);
    QFont captionFont() const { return m_font; }
    // The points given with the font, or else the ones its pixel size amounts to.
    double captionPoints() const;
    void setMnemonic(bool on);
    bool mnemonic() const { return m_mnemonic; }
    void setFit(Fit fit);
    // Breaks the caption into lines at word boundaries (and at its line breaks) to fit the
    // label's width; a label with wrapping does not size itself.
    void setWordWrap(bool on);
    // Room in pixels kept free before the caption, inside the label.
    void setIndent(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();
    QString m_caption;
    QColor m_foreColor = Qt::black;
    QColor m_backColor = Qt::white;
    bool m_transparent = false;
    bool m_autoSize = false;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QFont m_font;
    double m_points = 0; // 0: none given for the font in use
    bool m_mnemonic = true;
    Fit m_fit = Fit::Clip;
    bool m_wordWrap = false;
    int m_indent = 0;
};

// A tooltip that shows text exactly as it is, on one line. Qt takes a tooltip that looks like
// markup for markup, so a folder or title with "<b>" in its name would otherwise turn bold.
QString plainToolTip(const QString& text);

// A counter held as the caption of a label, in decimal text. The caption is the only copy;
// setValue writes (and so redraws) only when the value changes.
class CounterLabel : public Label {
    Q_OBJECT
public:
    using Label::Label;
    std::int64_t value() const;
    void setValue(std::int64_t v);
};

// An image or picture box: shows a Picture either stretched to the control or at its own
// size (auto-size makes the control take the picture's size, keeping its top-left corner).
// An optional back colour makes it an opaque box.
class ImageBox : public Control {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent);

    Picture picture() const { return m_picture; }
    void setPicture(const Picture& p);
    void setStretch(bool on);
    void setAutoSize(bool on);
    void setBackColor(std::optional<QColor> c);
    std::optional<QColor> backColor() const { return m_backColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture m_picture;
    bool m_stretch = false;
    bool m_autoSize = false;
    std::optional<QColor> m_backColor;

    // --- focus mark ---
public:
    // While the control has the keyboard focus, an outline just inside its edge in this colour
    // (the skin's text colour), clear of a caption centred on it. No colour, no mark.
    void setFocusMark(std::optional<QColor> c);
    std::optional<QColor> focusMark() const { return m_focusMark; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<QColor> m_focusMark;
};

// The gamepad's arrow: a picture standing over the control it points at. The target it
// points at is its tag, a number kept as text ("0" to "9"); the arrow only shows, so the mouse
// passes through it to whatever lies beneath.
class PadArrow : public ImageBox {
    Q_OBJECT
public:
    explicit PadArrow(QWidget* parent, int target = 0);

    int target() const;
    void setTarget(int t);
    // Puts the arrow's top-left corner at a place in twips of its parent.
    void placeTwips(const QPointF& topLeft);
    QRectF twipsRect(const QWidget& control) const;
};

// Bold or normal weight on a caption: a Label's caption font, or the font of any other widget
// (a push button). The font is set, and the caption redrawn, only when the weight changes.
void setCaptionBold(QWidget* control, bool bold);
// Makes `bold` the one bold caption of `captions` and every other one normal; a `bold` that is
// null, or not among them, leaves them all normal.
template <typename Range> void boldOnly(const Range& captions, const QWidget* bold)
{
    for (QWidget* c : captions)
        setCaptionBold(c, c == bold);
}
inline void boldOnly(std::initializer_list<QWidget*> captions, const QWidget* bold)
{
    boldOnly<std::initializer_list<QWidget*>>(captions, bold);
}

// System colours by index, from the application palette: 2 active title bar, 3 inactive
// title bar, 9 title-bar text, 15 button face.
QColor systemColor(int index);
// Puts the game's own values on the palette roles behind the system colours 2, 3 and 9: a
// deep blue and a dark grey under white or button-face text, each at 4.5:1 or more, as small
// text needs (the style's own lighter blue gives 3.7:1). Called once, at start-up.
void useSystemColours();
// The contrast ratio of two colours, 1 to 21, as the accessibility guidelines work it out.
double contrastRatio(const QColor& a, const QColor& b);

class ScreenService;
// The screen a window is on: the one holding its centre, else the primary one.
QRect screenOf(const QWidget& window, ScreenService& screen);
// Centres a window by its outer size on the screen it is on (the primary one before it shows).
// Where the screen is smaller than the window, the window keeps its top-left corner on the
// screen so its title bar stays in reach.
void centreOnScreen(QWidget& window, ScreenService& screen);

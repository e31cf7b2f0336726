/*
 * Builds the skin creator window and turns the player's picks into a set of skin files. The
 * selected row of the element list is the slot number that ties everything together: it indexes
 * the preview boxes, the table of places, the sizes and the numbered picture files. A chosen file
 * is loaded into the slot's preview box, and that box is the store from which saving later takes
 * the picture. A see-through layer over the preview marks the empty slots and the selected one.
 * Saving checks the name and folder before it writes the description and then the filled slots,
 * collecting failures into one message.
 */
#include "appearance/iho.h"

#include "appearance/form_parts.h"
#include "core/app_settings.h"
#include "core/hedelma.h"
#include "platform/accessibility.h"
#include "platform/file_lists.h"
#include "platform/file_read.h"
#include "platform/file_write.h"
#include "platform/text_file.h"
#include "platform/units.h"
#include "platform/widgets.h"
#include "platform/window_kit.h"
#include "presentation/accessibility.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace {

using form::helpText;
using form::place;

// The formats a skin picture may have (see Picture::decode). No SVG: nothing about such a
// file bounds how long it takes to draw.
const QString PicturePattern = QStringLiteral("*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico");

} // namespace

PaintLayer::PaintLayer(QWidget* parent, std::function<void(QPainter&)> paint)
    : QWidget(parent), m_paint(std::move(paint))
{
    // The layer covers the whole preview, so without this it would take the clicks meant for the
    // picture boxes under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt must not fill the layer before it paints, so that the pictures beneath stay visible
    // between the marks.
    setAttribute(Qt::WA_NoSystemBackground);
}

void PaintLayer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    m_paint(p);
}

// Looks the slot up in a table of left and top positions in twips and converts the pair to pixels.
// The table is in slot order: background, four button faces, then the eight fruits. A slot out of
// range is clamped, so 13 gives the place of slot 12.
QPoint Iho::placeOf(int slot)
{
    static constexpr int places[SkinSlots][2] = {
        {0, 0},      {2880, 2640}, {3720, 2640}, {120, 3360},  {1080, 3360}, {120, 480},  {120, 1440},
        {120, 2400}, {1080, 600},  {1080, 1560}, {1080, 2520}, {2040, 480},  {2040, 1440}};
    const auto* at = places[std::clamp(slot, 0, SkinSlots - 1)];
    return {units::px(at[0]), units::px(at[1])};
}

QSize Iho::nominalSize(int slot)
{
    if (slot == 0)
        return {305, 273};
    // Slots 1 to 4 are the button faces; from slot 5 on come the square fruits.
    return slot <= 4 ? QSize(50, 30) : QSize(50, 50);
}

QString Iho::entryText(int slot)
{
    static const char* const faces[5] = {"Background (305x273)", "Button up (50x30)", "Button down (50x30)",
                                         "Lock button up (50x30)", "Lock button down (50x30)"};
    if (slot < 5)
        return QString::fromLatin1(faces[slot]);
    // Fruits are counted from 1 for the player: slot 5 reads "Fruit" 1 and slot 12 reads "Fruit"
    // 8.
    return QStringLiteral("\"Fruit\" %1 (50x50)").arg(slot - 4);
}

Iho::Iho(Hedelma& main, QWidget* parent)
    : QDialog(parent, window_kit::SideWindow | Qt::WindowCloseButtonHint), m_main(main)
{
    setWindowTitle(QStringLiteral("New skin"));
    window_kit::setFixedTwips(*this, WidthTwips, HeightTwips);
    setFont(units::font(QStringLiteral("MS Sans Serif"), 8.25));
    buildControls();
    // Must follow buildControls, because it fills and focuses controls that are created there.
    Form_Load();
}

Iho::~Iho() = default;

void Iho::buildControls()
{
    HelpText[0] = helpText(this, QStringLiteral("Name of the new skin:"), 120, 0, 2655, 255);
    SKIName = place(new QLineEdit(QStringLiteral("New skin"), this), 120, 240, 2655, 285);
    HelpText[1] = helpText(this, QStringLiteral("Skin element (size in pixels):"), 120, 600, 2655, 255);
    SKINlist = place(new QListWidget(this), 120, 840, 2655, 2595);
    // Rows are added in slot order, so a row number can be used directly as a slot number
    // everywhere else. Sorting the list or inserting a row would break that.
    for (int slot = 0; slot < SkinSlots; ++slot)
        SKINlist->addItem(entryText(slot));
    selectCurrentRow(*SKINlist);
    HelpText[4] = helpText(this, QStringLiteral("Filename (no extension!):"), 120, 3480, 2655, 255);
    Fil = place(new QLineEdit(QStringLiteral("Newskin"), this), 120, 3720, 2655, 285);
    HelpText[5] = helpText(this, QStringLiteral("Skin will be installed to:"), 120, 4200, 1695, 255);
    Directory = helpText(this, QStringLiteral("-"), 1800, 4200, 5655, 255);
    Directory->setMnemonic(false); // a folder name is shown exactly as it is
    // The caption before it reaches the end of its own place: a small indent keeps the two
    // apart. A long folder loses its middle, so that its last folders stay readable.
    Directory->setFit(Label::Fit::ElideMiddle);
    Directory->setIndent(5);

    // The preview: the machine's face at its own size. Its pictures are shown at their own
    // sizes too and, as on the machine, what reaches beyond the face is cut off there.
    preview = place(new QWidget(this), 2880, 0, Hedelma::WidthTwips, Hedelma::HeightTwips);
    // A plain child widget does not paint its own background by default; without this the dark
    // palette colour below would have no effect.
    preview->setAutoFillBackground(true);
    QPalette dark = preview->palette();
    dark.setColor(QPalette::Window, QColor(0x2e, 0x34, 0x3b));
    preview->setPalette(dark);
    for (int slot = 0; slot < SkinSlots; ++slot) {
        auto* image = new ImageBox(preview);
        image->setGeometry(QRect(placeOf(slot), nominalSize(slot)));
        image->setAutoSize(true);
        image->setToolTip(entryText(slot));
        // A click only moves the list's selection. The list's currentRowChanged signal then
        // repaints the marks, so both ways of selecting an element take the same path.
        connect(image, &Control::clicked, this, [this, slot] { SKINlist->setCurrentRow(slot); });
        Kuva[static_cast<size_t>(slot)] = image;
    }
    // Created after the picture boxes because a later sibling is stacked on top; made earlier, its
    // marks would be hidden behind the pictures.
    m_marks = new PaintLayer(preview, [this](QPainter& p) { paintMarks(p); });
    m_marks->setGeometry(preview->rect());
    connect(SKINlist, &QListWidget::currentRowChanged, m_marks, qOverload<>(&QWidget::update));

    // The caption bar lies over the top of the face, where the machine has its title bar.
    HelpText[2] = helpText(this, QStringLiteral("Preview:"), 2880, 0, 4575, 255);
    // helpText makes a see-through label in the window's text colour; this one is made opaque to
    // be readable as a bar over the preview.
    HelpText[2]->setTransparent(false);
    HelpText[2]->setBackColor(Qt::black);
    HelpText[2]->setForeColor(Qt::white);
    HelpText[2]->setCaptionFont(units::font(QStringLiteral("Arial"), 8.25, true));
    HelpText[2]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    HelpText[2]->setIndent(4);

    HelpText[3] = helpText(this, QStringLiteral("Select picture:"), 7560, 0, 2295, 255);
    lists = new FolderLists(this, m_main.platform().volumes, PicturePattern);
    place(lists->Dr, 7560, 240, 2295, 315);
    place(lists->Di, 7560, 600, 2295, 1155);
    place(lists->Fi, 7560, 1800, 2295, 1425);
    SKINselect = place(new QPushButton(QStringLiteral("&Select"), this), 7560, 3360, 2295, 375);
    SKINsave = place(new QPushButton(QStringLiteral("&Save"), this), 7560, 3960, 1095, 375);
    SKINclose = place(new QPushButton(QStringLiteral("&Close"), this), 8760, 3960, 1095, 375);

    connect(lists, &FolderLists::fileChosen, this, [this] { SKINselect_Click(); });
    connect(SKINselect, &QPushButton::clicked, this, [this] { SKINselect_Click(); });
    connect(SKINsave, &QPushButton::clicked, this, [this] { SKINsave_Click(); });
    connect(SKINclose, &QPushButton::clicked, this, [this] { SKINclose_Click(); });

    QWidget* order[] = {SKIName,   SKINlist,   Fil,      lists->Dr, lists->Di,
                        lists->Fi, SKINselect, SKINsave, SKINclose};
    // The chain is linked pair by pair from the front, as Qt needs: each call places a widget
    // directly after one whose own place is already settled.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // --- accessibility ---
    // Boxes and lists are named by the captions over them.
    accessibility::nameByCaption(SKIName, HelpText[0]->caption());
    accessibility::nameByCaption(SKINlist, HelpText[1]->caption());
    accessibility::nameByCaption(Fil, HelpText[4]->caption());
    accessibility::nameByCaption(lists->Fi, HelpText[3]->caption());
    lists->Di->setAccessibleName(a11y::folderListName());
}

void Iho::Form_Load()
{
    centreOnScreen(*this, m_main.platform().screen);
    Directory->setCaption(AppSettings.SkinDir);
    // The caption may lose its middle, so the tooltip carries the folder as well.
    Directory->setToolTip(plainToolTip(AppSettings.SkinDir));
    SKIName->setFocus();
    // With the default name selected, the first key typed replaces it.
    SKIName->selectAll();
}

// Runs on each repaint of the marks layer and reads its state straight from the boxes and the
// list, so nothing has to be kept in step. The selection frame is drawn last, to lie over the
// dashed outlines.
void Iho::paintMarks(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor hint(255, 255, 255, 150);
    QFont small = units::font(QStringLiteral("Arial"), 7);
    p.setFont(small);
    if (Kuva[0]->picture().isNull()) {
        p.setPen(QColor(255, 255, 255, 90));
        p.drawText(preview->rect().adjusted(0, 0, 0, -8), Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("Pick a picture for each element on the left"));
    }
    // Starts at 1 because an empty background is announced by the line of text above instead of an
    // outline.
    for (int slot = 1; slot < SkinSlots; ++slot) {
        const ImageBox* image = Kuva[static_cast<size_t>(slot)];
        if (!image->picture().isNull())
            continue;
        // A one-pixel pen draws a rectangle one pixel wider and taller than its size. Taking one
        // off makes a 50x30 box come out as exactly 50x30 pixels.
        const QRect r = image->geometry().adjusted(0, 0, -1, -1);
        p.fillRect(r, QColor(0, 0, 0, 60));
        p.setPen(QPen(hint, 1, Qt::DashLine));
        p.drawRect(r);
        // This is the slot number, not the fruit's number: "Fruit" 1 is marked 5, which is also
        // the number in its file name.
        p.drawText(r, Qt::AlignCenter, QString::number(slot));
    }
    const int selected = SKINlist->currentRow();
    if (selected >= 0 && selected < SkinSlots) {
        // A picture may be larger than its nominal size and reach beyond the face; cutting the
        // frame to the preview keeps its sides in view.
        const QRect r = Kuva[static_cast<size_t>(selected)]->geometry().intersected(preview->rect());
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        // The two-pixel pen is centred on the line, so the inset of one pixel keeps its full width
        // inside the box.
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
}

void Iho::tell(const QString& text)
{
    m_main.platform().messages.msgBox(this, text, msgbox::OkOnly, GameTitle);
}

// Needs a selected element and a selected file, and checks them in that order. On any refusal the
// slot keeps the picture it had; only a picture that loaded replaces it.
void Iho::SKINselect_Click()
{
    const int slot = SKINlist->currentRow();
    if (slot < 0 || slot >= SkinSlots) {
        tell(QStringLiteral(
            "Choose the skin element first, in the list on the left; then select its picture."));
        return;
    }
    const QString path = lists->selectedPath();
    if (path.isEmpty()) {
        tell(QStringLiteral("Choose a picture file first, in the list on the right."));
        return;
    }
    const Picture picture = Picture::load(path);
    if (picture.isNull()) {
        tell(QStringLiteral("\"%1\" cannot be used: it is not a picture this game can read, or it is larger "
                            "than %2 x %2 pixels.")
                 .arg(QFileInfo(path).fileName())
                 .arg(Picture::MaxSquareSide));
        return;
    }
    Kuva[static_cast<size_t>(slot)]->setPicture(picture);
    // The selected row has not changed, so the list sends no signal here; this call clears the
    // slot's dashed outline and number.
    m_marks->update();
}

// Samples one background pixel, at the middle of the element's nominal area. For a 50x50 fruit
// that is 24 pixels right of and below its corner; for a 50x30 button, 24 right and 14 below.
QColor Iho::matteFor(int slot) const
{
    if (slot == 0)
        return Qt::black;
    const Picture own = Kuva[0]->picture();
    // If no background has been picked for the new skin, the one the main window shows now stands
    // in for it.
    const Picture background = own.isNull() ? m_main.pictures().background() : own;
    const QPoint centre = QRect(placeOf(slot), nominalSize(slot)).center();
    const QColor c = background.pixelAt(centre);
    // Black also serves where the background yields no valid colour at that point.
    return c.isValid() ? c : QColor(Qt::black);
}

void Iho::SKINsave_Click()
{
    const QString name = Fil->text();
    QString problem = skinNameProblem(name);
    // Asked only if the general name rules found nothing, so that their message is not
    // overwritten.
    if (problem.isEmpty() && name.startsWith(QLatin1Char('.')))
        problem =
            QStringLiteral("The file name \"%1\" starts with a dot, and the game's lists never show such "
                           "a file. Type a name that starts with a letter or a digit, such as Newskin.")
                .arg(name);
    if (!problem.isEmpty()) {
        tell(problem);
        Fil->setFocus();
        Fil->selectAll();
        return;
    }
    const QString folder = AppSettings.SkinDir;
    if (folder.isEmpty()) {
        tell(QStringLiteral("No skin folder is chosen. Choose one in the settings window first."));
        return;
    }
    const QString base = basePath();
    // Every name is checked before anything is written: a name that fits for the description
    // but not for "Name12.bmp" would otherwise leave half a skin.
    const long limit = filewrite::nameLimit(folder);
    // The last slot has the longest ending, "12.bmp", which takes 6 bytes. With a limit of 255, a
    // base name of 249 bytes just fits and one of 250 is refused. Bytes are counted, not
    // characters, since an accented letter can take more than one.
    const QString longest = QFileInfo(skinPictureFile(base, SkinSlots - 1)).fileName();
    if (fileread::nativeName(longest).size() > limit) {
        tell(QStringLiteral("The skin was not saved: the name \"%1\" is too long for the folder \"%2\", "
                            "whose file names take at most %3 bytes (\"%1%4.bmp\" would take %5). Type a "
                            "shorter name.")
                 .arg(name, folder)
                 .arg(limit)
                 .arg(SkinSlots - 1)
                 .arg(fileread::nativeName(longest).size()));
        Fil->setFocus();
        Fil->selectAll();
        return;
    }
    QStringList failed;
    filewrite::Result firstFailure;
    // Starts at 1 for the description, which is written even if no picture was picked. With three
    // pictures it ends at 4: four failures mean that nothing was written, while one to three lead
    // to the list of files.
    int attempted = 1;
    // Records a failure without stopping, so the remaining files are still tried. The first reason
    // is kept apart to stand for them all when every write fails.
    auto note = [&](const QString& file, const filewrite::Result& written) {
        if (written)
            return;
        if (failed.isEmpty())
            firstFailure = written;
        failed << QStringLiteral("%1: %2").arg(QFileInfo(file).fileName(), written.why());
    };
    const QString description = skinDescriptionFile(base);
    note(description, textfile::writeLines(description, {SKIName->text()}));
    for (int slot = 0; slot < SkinSlots; ++slot) {
        const Picture picture = Kuva[static_cast<size_t>(slot)]->picture();
        // An empty slot gets no file and does not count as an attempt.
        if (picture.isNull())
            continue;
        ++attempted;
        const QString file = skinPictureFile(base, slot);
        note(file, picture.saveBmp(file, matteFor(slot)));
    }
    // Full success is silent, and the window stays open for further work.
    if (failed.isEmpty())
        return;
    if (failed.size() == attempted)
        tell(QStringLiteral("The skin was not saved: nothing could be written to the folder \"%1\" (%2). "
                            "Choose a folder you can write to in the settings window.")
                 .arg(folder, firstFailure.why()));
    else
        tell(QStringLiteral("The skin was not saved completely. These files could not be written to the "
                            "folder \"%1\":\n%2")
                 .arg(folder, failed.join(QLatin1Char('\n'))));
}

QString Iho::basePath() const
{
    return skinBasePath(AppSettings.SkinDir, Fil->text());
}

void Iho::SKINclose_Click()
{
    // Nothing is written on closing; pictures picked but not saved do not reach the skin folder.
    done(QDialog::Rejected);
}

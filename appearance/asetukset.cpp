#include "appearance/asetukset.h"

#include "appearance/form_parts.h"
#include "appearance/iho.h"
#include "core/app_settings.h"
#include "core/hedelma.h"
#include "core/skin.h"
#include "platform/accessibility.h"
#include "platform/file_lists.h"
#include "platform/units.h"
#include "platform/widgets.h"
#include "platform/window_kit.h"
#include "presentation/accessibility.h"
#include "presentation/font_caption.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void Hedelma::showSettings()
{
    window_kit::runModal(new Asetukset(*this));
}

namespace {

using form::helpText;
using form::place;

const QString Pattern = QStringLiteral("*.rlk");

QPushButton* button(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    return place(new QPushButton(caption, parent), left, top, width, height);
}

QLineEdit* readOnlyBox(QWidget* parent, int left, int top, int width, int height)
{
    auto* box = place(new QLineEdit(parent), left, top, width, height);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

} // namespace

Asetukset::Asetukset(Hedelma& main) : QDialog(&main, window_kit::SideWindow), m_main(main)
{
    setWindowTitle(QStringLiteral("Settings"));
    window_kit::setFixedTwips(*this, WidthTwips, HeightTwips);
    setFont(units::font(QStringLiteral("MS Sans Serif"), 8.25));
    buildControls();
    Form_Load();
}

Asetukset::~Asetukset() = default;

void Asetukset::buildControls()
{
    Frame1 = place(new form::Frame(QStringLiteral("Skins:"), this), 0, 0, 5655, 3615);
    HelpText[0] = helpText(Frame1, QStringLiteral("Folder:"), 120, 360, 2655, 255);
    lists = new FolderLists(Frame1, m_main.platform().volumes, Pattern);
    place(lists->Dr, 120, 600, 2655, 315);
    place(lists->Di, 120, 960, 2655, 2055);
    HelpText[2] = helpText(Frame1, QStringLiteral("Selected:"), 2880, 360, 2655, 255);
    Skin = readOnlyBox(Frame1, 2880, 600, 2655, 285);
    Skin->setText(QStringLiteral("<default>"));
    HelpText[1] = helpText(Frame1, QStringLiteral("Select a skin:"), 2880, 960, 2655, 255);
    place(lists->Fi, 2880, 1200, 2655, 1815);
    NORMskin = button(Frame1, QStringLiteral("Set &Default"), 120, 3120, 1335, 375);
    NEWskin = button(Frame1, QStringLiteral("C&reate a skin"), 4200, 3120, 1335, 375);

    HelpText[3] = helpText(this, QStringLiteral("Font:"), 120, 3720, 975, 255);
    CURfont = readOnlyBox(this, 1080, 3720, 2655, 285);
    CURfont->setText(QStringLiteral("Arial, 10, bold, italic"));
    SETfont = button(this, QStringLiteral("..."), 3720, 3720, 375, 285);
    TOPten = button(this, QStringLiteral("&Show TOP 10"), 4200, 3720, 1335, 375);

    HelpText[5] = helpText(this, QStringLiteral("Colors:"), 120, 4080, 975, 255);
    HelpText[6] = helpText(this, QStringLiteral("Blink:"), 1080, 4080, 495, 255);
    CURcolor = new Label(this);
    CURcolor->setTwips(1560, 4080, 615, 255);
    CURcolor->setBackColor(QColor(0, 0, 255));
    SETcolor = button(this, QStringLiteral("..."), 2160, 4080, 375, 255);
    HelpText[7] = helpText(this, QStringLiteral("Text:"), 2640, 4080, 495, 255);
    CURtext = new Label(this);
    CURtext->setTwips(3120, 4080, 615, 255);
    CURtext->setBackColor(QColor(0, 0, 0));
    SETtext = button(this, QStringLiteral("..."), 3720, 4080, 375, 255);

    HelpText[4] = helpText(this, QStringLiteral("Header:"), 120, 4440, 975, 255);
    static constexpr int optionLeft[3] = {1080, 2160, 3240};
    static constexpr int optionWidth[3] = {1095, 1095, 855};
    static const char* optionCaption[3] = {"&Game title", "S&kin title", "&Help"};
    for (size_t i = 0; i < 3; ++i)
        SETheader[i] = place(new QRadioButton(QString::fromLatin1(optionCaption[i]), this), optionLeft[i],
                             4440, optionWidth[i], 255);
    for (QAbstractButton* option : {SETheader[0], SETheader[1], SETheader[2]})
        form::tightOption(option);
    SAVEnow = button(this, QStringLiteral("S&ave settings"), 4200, 4320, 1335, 375);
    SAVEnow->setDefault(true);
    SETquit = place(new QCheckBox(QStringLiteral("Show &TOP 10 when quitting"), this), 120, 4800, 2415, 255);
    SETsound = place(new QCheckBox(QStringLiteral("Sound &effects"), this), 2640, 4800, 1455, 255);
    CLOSEnow = button(this, QStringLiteral("&Close"), 4200, 4920, 1335, 375);
    SETpad = place(new QCheckBox(QStringLiteral("Enable gamepad (supports \"normal\" gamepads)"), this), 120,
                   5160, 3975, 255);
    for (QAbstractButton* box : {SETquit, SETsound, SETpad})
        form::tightOption(box);

    connect(lists, &FolderLists::folderChanged, this,
            [](const QString& folder) { AppSettings.SkinDir = folder; });
    connect(lists, &FolderLists::fileChosen, this, [this](const QString& path) { Fi_DblClick(path); });
    connect(NORMskin, &QPushButton::clicked, this, [this] { NORMskin_Click(); });
    connect(NEWskin, &QPushButton::clicked, this, [this] { NEWskin_Click(); });
    connect(SETfont, &QPushButton::clicked, this, [this] { SETfont_Click(); });
    connect(SETcolor, &QPushButton::clicked, this, [this] { SETcolor_Click(); });
    connect(SETtext, &QPushButton::clicked, this, [this] { SETtext_Click(); });
    connect(TOPten, &QPushButton::clicked, this, [this] { TOPten_Click(); });
    connect(SAVEnow, &QPushButton::clicked, this, [this] { SAVEnow_Click(); });
    connect(CLOSEnow, &QPushButton::clicked, this, [this] { CLOSEnow_Click(); });
    for (size_t i = 0; i < 3; ++i)
        connect(SETheader[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                SETheader_Click(int(i));
        });
    // A box ticked or cleared, by the player or by the opening, stores 1 or 0.
    connect(SETquit, &QCheckBox::toggled, this, [](bool on) { AppSettings.Quit = on ? 1 : 0; });
    connect(SETsound, &QCheckBox::toggled, this, [](bool on) { AppSettings.Sound = on ? 1 : 0; });
    // The dispatcher polls the pad only while the setting is on, so it is armed again at once.
    connect(SETpad, &QCheckBox::toggled, this, [this](bool on) {
        AppSettings.Pad = on ? 1 : 0;
        m_main.dispatcher().arm();
    });

    // Tab order, a column at a time: the skin browser's left column and its button, its right
    // column and its button; then the look and the switches down the left, each header option
    // in turn; last the column of buttons on the right.
    QWidget* order[] = {lists->Dr, lists->Di, NORMskin,     lists->Fi,    NEWskin,      SETfont,
                        SETcolor,  SETtext,   SETheader[0], SETheader[1], SETheader[2], SETquit,
                        SETsound,  SETpad,    TOPten,       SAVEnow,      CLOSEnow};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // --- accessibility ---
    // Boxes and lists are named by the captions over them (the drive box, whose name is the
    // drive, is labelled by "Folder:"); the "..." buttons by what they do, described by what they show
    // now; the swatches by their colour; the header options by their group and caption.
    accessibility::labelBy(lists->Dr, HelpText[0]->caption());
    accessibility::nameByCaption(lists->Di, HelpText[0]->caption());
    accessibility::nameByCaption(Skin, HelpText[2]->caption());
    accessibility::nameByCaption(lists->Fi, HelpText[1]->caption());
    accessibility::nameByCaption(CURfont, HelpText[3]->caption());
    SETfont->setAccessibleName(a11y::fontPickerName());
    SETcolor->setAccessibleName(a11y::blinkColourPickerName());
    SETtext->setAccessibleName(a11y::textColourPickerName());
    CURcolor->setAccessibleNameSource(
        [this] { return a11y::swatchName(QStringLiteral("Blink colour"), CURcolor->backColor().name()); });
    CURtext->setAccessibleNameSource(
        [this] { return a11y::swatchName(QStringLiteral("Text colour"), CURtext->backColor().name()); });
    for (QAbstractButton* option : SETheader)
        option->setAccessibleName(HelpText[4]->caption() + u' ' + a11y::withoutMnemonic(option->text()));
}

void Asetukset::describeLook()
{
    SETfont->setAccessibleDescription(CURfont->text());
    SETcolor->setAccessibleDescription(CURcolor->backColor().name().toUpper());
    SETtext->setAccessibleDescription(CURtext->backColor().name().toUpper());
    accessibility::nameChanged(CURcolor);
    accessibility::nameChanged(CURtext);
}

void Asetukset::Form_Load()
{
    centreOnScreen(*this, m_main.platform().screen);
    Skin->setText(AppSettings.SkinName);
    Skin->setCursorPosition(0);

    // Going to the drive moves the folder list to that drive's current folder, and every move
    // of the folder list writes SkinDir: so the stored folder is kept aside first. A folder
    // that has gone leaves the lists where the drive put them; a volume that has gone leaves
    // them where they were, and SkinDir as it was.
    const QString stored = AppSettings.SkinDir;
    const int drive = lists->Dr->driveOf(stored);
    if (drive >= 0) {
        lists->changeDrive(drive);
        if (readableFolder(stored))
            lists->changeFolder(stored);
    }

    const Label* first = m_main.Labs[0];
    const QFont f = first->captionFont();
    showFont(f.family(), first->captionPoints(), f.bold(), f.italic());

    if (AppSettings.Header >= 0 && AppSettings.Header <= 2)
        SETheader[static_cast<size_t>(AppSettings.Header)]->setChecked(true);

    CURcolor->setBackColor(units::colorFromBgr(AppSettings.Color));
    CURtext->setBackColor(units::colorFromBgr(AppSettings.TextColor));
    describeLook();

    // Quit and Pad mean "on" for any value but 0, Sound only for 1: each box shows what the
    // game will do.
    SETquit->setChecked(AppSettings.Quit != 0);
    SETsound->setChecked(AppSettings.Sound == 1);
    SETpad->setChecked(AppSettings.Pad != 0);
}

void Asetukset::showFont(const QString& name, double points, bool bold, bool italic)
{
    CURfont->setText(fonts::caption(name, points, bold, italic));
    CURfont->setCursorPosition(0);
    describeLook();
}

void Asetukset::Fi_DblClick(const QString& path)
{
    if (path.size() < 4)
        return;
    AppSettings.SkinFile = path.left(path.size() - 4);
    LoadSkin(m_main, AppSettings.SkinFile);
    Skin->setText(AppSettings.SkinName);
    Skin->setCursorPosition(0);
}

void Asetukset::NORMskin_Click()
{
    m_main.applyBuiltInSkin();
    AppSettings.SkinName = QStringLiteral("<default>");
    AppSettings.SkinFile.clear();
    Skin->setText(AppSettings.SkinName);
}

void Asetukset::NEWskin_Click()
{
    window_kit::runModal(new Iho(m_main, this));
    // The creator saves into the folder shown here: its new skin is in the list at once.
    lists->refresh();
}

void Asetukset::SETfont_Click()
{
    const Label* first = m_main.Labs[0];
    const QFont current = first->captionFont();
    const FontChoice initial{current.family(), first->captionPoints(), current.bold(), current.italic()};
    const auto chosen =
        m_main.platform().pickers.pickFont(this, QStringLiteral("Select font"), initial, /*screen fonts*/ 1);
    if (!chosen || chosen->name.isEmpty() || !(chosen->points > 0))
        return;
    const QFont font = units::font(chosen->name, chosen->points, chosen->bold, chosen->italic);
    m_main.setCaptionFont(font, chosen->points);
    showFont(chosen->name, chosen->points, chosen->bold, chosen->italic);
    AppSettings.FontName = chosen->name;
    AppSettings.FontSize = fonts::storedSize(chosen->points);
    AppSettings.FontBold = chosen->bold ? -1 : 0;
    AppSettings.FontItalic = chosen->italic ? -1 : 0;
}

void Asetukset::SETcolor_Click()
{
    const auto chosen = m_main.platform().pickers.pickColor(
        this, QStringLiteral("Set blink color"), CURcolor->backColor(), /*start from it, custom*/ 3);
    if (!chosen || !chosen->isValid())
        return;
    CURcolor->setBackColor(*chosen);
    describeLook();
    AppSettings.Color = units::bgrFromColor(*chosen);
    m_main.setBlinkColour(units::colorFromBgr(AppSettings.Color));
}

void Asetukset::SETtext_Click()
{
    const auto chosen = m_main.platform().pickers.pickColor(
        this, QStringLiteral("Set text color"), CURtext->backColor(), /*start from it, custom*/ 3);
    if (!chosen || !chosen->isValid())
        return;
    CURtext->setBackColor(*chosen);
    describeLook();
    AppSettings.TextColor = units::bgrFromColor(*chosen);
    m_main.applyTextColour(units::colorFromBgr(AppSettings.TextColor));
}

void Asetukset::SETheader_Click(int Index)
{
    // The header line shows the new mode at its next refresh, not now.
    AppSettings.Header = static_cast<std::int16_t>(Index);
}

void Asetukset::TOPten_Click()
{
    m_main.showTop10();
}

void Asetukset::SAVEnow_Click()
{
    if (!WriteSettings(m_main.platform().store))
        m_main.platform().messages.msgBox(this, SettingsNotSavedMessage(m_main.platform().store),
                                          msgbox::OkOnly, GameTitle);
}

void Asetukset::CLOSEnow_Click()
{
    done(QDialog::Rejected);
}

void Asetukset::reject()
{
    CLOSEnow_Click();
}

// Start-up and shut-down of the machine.

#include "core/app_settings.h"
#include "core/hedelma.h"
#include "core/skin.h"
#include "core/strip_reader.h"
#include "core/window_parts.h"
#include "platform/file_write.h"
#include "rules/strip_file.h"

#include <QDir>
#include <QFileInfo>

QString Hedelma::contactSentence() const
{
    return ::contactSentence();
}

void Hedelma::applyFontsAndColours()
{
    const QFont captions = units::font(AppSettings.FontName, AppSettings.FontSize, AppSettings.FontBold != 0,
                                       AppSettings.FontItalic != 0);
    for (Label* l : Labs)
        l->setCaptionFont(captions, AppSettings.FontSize);
    Win->setBackColor(units::colorFromBgr(AppSettings.Color));
    applyTextColour(units::colorFromBgr(AppSettings.TextColor));
}

void Hedelma::applyTextColour(const QColor& text)
{
    for (Label* l : Labs)
        l->setForeColor(text);
    for (Label* l : Lukitext)
        l->setForeColor(text);
    for (Label* l : Nimit)
        l->setForeColor(text);
    for (Label* l : {Rahat, Viime, Voitettu, Yhteen, Panos})
        l->setForeColor(text);
    applyFocusMarks();
}

bool Hedelma::Form_Load()
{
    RandomService& random = m_platform.random;
    random.randomize();

    m_pictures.keepBuiltIn();

    ReadSettings(m_platform.store, QDir::currentPath());
    // A run killed while it saved a skin may have left its temporary files in the folder.
    filewrite::removeLeftovers(AppSettings.SkinDir);
    applyFontsAndColours();
    if (!AppSettings.SkinFile.isEmpty())
        LoadSkin(*this, AppSettings.SkinFile);
    ApplyButtonFaces();

    for (int k = 0; k < 3; ++k)
        ReelPos[k] = static_cast<std::int16_t>(random.rnd() * StripLengths[k]);

    // The machine is never shown without its reels: the message stands alone, centred on the
    // screen, and owned by no window, so that no window of the machine is made behind it.
    if (!FileExists(StripFileName)) {
        m_platform.messages.msgBox(nullptr, stripFileMissingMessage(StripFileName, QDir::currentPath()),
                                   msgbox::OkOnly, GameTitle);
        return false;
    }
    if (!readStripFile())
        return false;

    for (int n = 0; n < 5; ++n)
        for (int k = 0; k < 3; ++k)
            stepReel(k);

    m_dispatcher.arm();
    centreOnScreen();
    return true;
}

bool Hedelma::readStripFile()
{
    auto loaded = loadStripFile(StripFileName);
    if (auto* strips = std::get_if<Strips>(&loaded)) {
        m_strips = std::move(*strips);
        return true;
    }
    m_platform.messages.msgBox(nullptr, std::get<QString>(loaded), msgbox::OkOnly, GameTitle);
    return false;
}

void Hedelma::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (AppSettings.Quit != 0)
        m_parts->showTop10(*this);
    if (!WriteSettings(m_platform.store))
        m_platform.messages.msgBox(this, SettingsNotSavedMessage(m_platform.store), msgbox::OkOnly,
                                   GameTitle);
    m_endProgram();
}

bool Hedelma::FileExists(const QString& FileName) const
{
    if (FileName.isEmpty())
        return false;
    const QFileInfo info(FileName); // a relative name is taken against the current folder
    return info.exists() && info.isFile() && !info.isHidden();
}

void Hedelma::centreOnScreen()
{
    ::centreOnScreen(*this, m_platform.screen);
}

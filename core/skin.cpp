#include "core/skin.h"

#include "core/app_settings.h"
#include "core/hedelma.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace {

// The files of a skin as its folder spells them. Skins made on systems that ignore case come
// as "NIGHT.RLK" and "NIGHT0.BMP" as often as in lower case, and the list offers them whatever
// the case of ".rlk"; so a name that is not there as written is looked for in the folder
// without regard to case. A name that is there as written always wins.
class SkinFolder {
public:
    explicit SkinFolder(const QString& basePath) : m_dir(QFileInfo(basePath).dir()) {}

    QString find(const QString& path)
    {
        const QFileInfo written(path);
        if (written.exists())
            return path;
        if (!m_listed) {
            m_entries = m_dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
            m_listed = true;
        }
        const QString name = written.fileName();
        for (const QString& entry : std::as_const(m_entries))
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return m_dir.filePath(entry);
        return path;
    }

private:
    QDir m_dir;
    QStringList m_entries;
    bool m_listed = false;
};

} // namespace

void LoadSkin(Hedelma& window, const QString& BasePath)
{
    SkinFolder folder(BasePath);
    AppSettings.SkinName =
        textfile::readFirstLine(folder.find(skinDescriptionFile(BasePath))).value_or(QString());
    for (int slot = 0; slot < SkinSlots; ++slot) {
        const Picture p = Picture::load(folder.find(skinPictureFile(BasePath, slot)));
        if (!p.isNull())
            window.pictures().setSlot(slot, p);
    }
    window.ApplyButtonFaces();
}

void Hedelma::ApplyButtonFaces()
{
    for (ImageBox* b : {Pyöritä, Lunasta, Nosta, Tuplaus})
        b->setPicture(m_pictures.But(0));
    for (int i = 0; i < 3; ++i) {
        Pitoa[i]->setPicture(m_pictures.But(3));
        Pito[i]->setPicture(m_pictures.But(2));
    }
    // The captions stay centred on their buttons, whatever size the faces have.
    for (Label* n : Nimit) {
        const QWidget* b = n->parentWidget();
        n->move((b->width() - n->width()) / 2, (b->height() - n->height()) / 2);
    }
}

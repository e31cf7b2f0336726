#include "core/skin.h"

#include "core/app_settings.h"
#include "core/hedelma.h"
#include "platform/text_file.h"

void LoadSkin(Hedelma& window, const QString& BasePath)
{
    AppSettings.SkinName = textfile::readFirstLine(skinDescriptionFile(BasePath)).value_or(QString());
    for (int slot = 0; slot < SkinSlots; ++slot) {
        const Picture p = Picture::load(skinPictureFile(BasePath, slot));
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

/*
 * Lets the user edit the channel, volume, instrument and pan held in variabiliglobali. The
 * constructor only builds the controls; Form_Load() copies the shared values in, and done() copies
 * them back through Form_Unload() before the dialog closes. Form_Load() has to run before closing,
 * or the controls' starting values would overwrite the shared ones.
 */
#include "shell/optionsform.h"

#include "shell/instruments.h"
#include "shell/slider.h"
#include "shell/twips.h"
#include "shell/variabiliglobali.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace ordano {

namespace {

// The slider runs from 0 to 127, whose exact middle is 63.5; this is the whole number above it.
constexpr int kCentre = 64;

// Takes position and size in twips and returns the same pointer in its own type, so a widget is
// made, placed and stored in one statement.
template <typename W> W* placed(W* w, const char* name, int l, int t, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(twipsRect(l, t, width, height));
    return w;
}

} // namespace

optionsform::optionsform(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("optionsform"));
    setWindowTitle(tr("Settings"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    resize(twipsSize(4335, 3675));

    Label1 = placed(new QLabel(tr("MIDI Channel"), this), "Label1", 360, 360, 975, 255);
    Combochannel = placed(new QComboBox(this), "Combochannel", 1920, 360, 855, 315);
    // Channel n sits at index n - 1; loading and unloading both rely on that offset.
    for (int channel = 1; channel <= 16; ++channel)
        Combochannel->addItem(QString::number(channel));
    Combochannel->setAccessibleName(Label1->text());

    Label2 = placed(new QLabel(tr("Volume (0-127)"), this), "Label2", 360, 1200, 1215, 255);
    volumeslider =
        placed(new Slider({0, 127, 1, 5, 5}, this), "volumeslider", 1920, 1080, 1215, 375);
    volumeslider->setAccessibleName(Label2->text());

    Label4 = placed(new QLabel(tr("Panning"), this), "Label4", 360, 2040, 1215, 255);
    Label5 = placed(new QLabel(QStringLiteral("L"), this), "Label5", 1920, 1800, 495, 255);
    Label6 = placed(new QLabel(QStringLiteral("R"), this), "Label6", 2880, 1800, 495, 255);
    panslider = placed(new Slider({0, 127, 1, 5, 5}, this), "panslider", 1800, 2160, 1335, 375);
    panslider->setValue(kCentre);
    panslider->setAccessibleName(Label4->text());
    Command1 = placed(new QPushButton(tr("Center"), this), "Command1", 3360, 2040, 855, 255);

    Label3 = placed(new QLabel(tr("Instrument"), this), "Label3", 360, 2640, 855, 255);
    comboinstr = placed(new QComboBox(this), "comboinstr", 360, 3120, 3615, 315);
    comboinstr->addItems(generalMidiInstrumentEntries());
    comboinstr->setAccessibleName(Label3->text());

    connect(Command1, &QPushButton::clicked, this, &optionsform::Command1_Click);
}

void optionsform::Form_Load()
{
    Combochannel->setCurrentIndex(variabiliglobali::midichannel - 1);
    volumeslider->setValue(variabiliglobali::midivolume);
    comboinstr->setCurrentIndex(variabiliglobali::midiinstr);
    panslider->setValue(variabiliglobali::midipan);
}

void optionsform::Command1_Click()
{
    panslider->setValue(kCentre);
}

void optionsform::done(int result)
{
    // Every way of closing (the close box, Escape) applies the settings, once.
    Form_Unload();
    // The controls are read before this call, since WA_DeleteOnClose lets the dialog be deleted
    // once it has closed.
    QDialog::done(result);
}

void optionsform::Form_Unload()
{
    if (m_unloaded)
        return;
    // Set before the signal goes out, so a slot that closes the dialog again causes no second
    // write.
    m_unloaded = true;
    variabiliglobali::midichannel = Combochannel->currentIndex() + 1;
    variabiliglobali::midivolume = volumeslider->Value();
    variabiliglobali::midiinstr = comboinstr->currentIndex();
    variabiliglobali::midipan = panslider->Value();
    emit unloaded();
}

} // namespace ordano

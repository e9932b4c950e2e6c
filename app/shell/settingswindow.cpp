#include "shell/settingswindow.h"

#include "common/sharedsettings.h"
#include "common/slider.h"
#include "common/twips.h"
#include "shell/instruments.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace ordano {

namespace {

constexpr int kCentre = 64;

template <typename W> W* placed(W* w, const char* name, int l, int t, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(twipsRect(l, t, width, height));
    return w;
}

} // namespace

SettingsWindow::SettingsWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("optionsform"));
    setWindowTitle(tr("Settings"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    resize(twipsSize(4335, 3675));

    m_channelCaption = placed(new QLabel(tr("MIDI Channel"), this), "Label1", 360, 360, 975, 255);
    m_channelBox = placed(new QComboBox(this), "Combochannel", 1920, 360, 855, 315);
    for (int channel = 1; channel <= 16; ++channel)
        m_channelBox->addItem(QString::number(channel));
    m_channelBox->setAccessibleName(m_channelCaption->text());

    m_velocityCaption =
        placed(new QLabel(tr("Volume (0-127)"), this), "Label2", 360, 1200, 1215, 255);
    m_velocitySlider =
        placed(new Slider({0, 127, 1, 5, 5}, this), "volumeslider", 1920, 1080, 1215, 375);
    m_velocitySlider->setAccessibleName(m_velocityCaption->text());

    m_panCaption = placed(new QLabel(tr("Panning"), this), "Label4", 360, 2040, 1215, 255);
    m_leftLabel = placed(new QLabel(QStringLiteral("L"), this), "Label5", 1920, 1800, 495, 255);
    m_rightLabel = placed(new QLabel(QStringLiteral("R"), this), "Label6", 2880, 1800, 495, 255);
    m_panSlider = placed(new Slider({0, 127, 1, 5, 5}, this), "panslider", 1800, 2160, 1335, 375);
    m_panSlider->setValue(kCentre);
    m_panSlider->setAccessibleName(m_panCaption->text());
    m_centreButton = placed(new QPushButton(tr("Center"), this), "Command1", 3360, 2040, 855, 255);

    m_instrumentCaption = placed(new QLabel(tr("Instrument"), this), "Label3", 360, 2640, 855, 255);
    m_instrumentBox = placed(new QComboBox(this), "comboinstr", 360, 3120, 3615, 315);
    m_instrumentBox->addItems(generalMidiInstrumentEntries());
    m_instrumentBox->setAccessibleName(m_instrumentCaption->text());

    connect(m_centreButton, &QPushButton::clicked, this, &SettingsWindow::centrePan);
}

void SettingsWindow::onLoad()
{
    m_channelBox->setCurrentIndex(SharedSettings::channel - 1);
    m_velocitySlider->setValue(SharedSettings::velocity);
    m_instrumentBox->setCurrentIndex(SharedSettings::instrument);
    m_panSlider->setValue(SharedSettings::pan);
}

void SettingsWindow::centrePan()
{
    m_panSlider->setValue(kCentre);
}

void SettingsWindow::done(int result)
{
    // Every way of closing (the close box, Escape) applies the settings, once.
    applySettings();
    QDialog::done(result);
}

void SettingsWindow::applySettings()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    SharedSettings::channel = m_channelBox->currentIndex() + 1;
    SharedSettings::velocity = m_velocitySlider->value();
    SharedSettings::instrument = m_instrumentBox->currentIndex();
    SharedSettings::pan = m_panSlider->value();
    emit unloaded();
}

} // namespace ordano

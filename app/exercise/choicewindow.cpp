#include "exercise/choicewindow.h"

#include "exercise/rootchoice.h"
#include "shell/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace ordano {

void ChoiceWindow::buildChoices(const QString& frameCaption, const QRect& f,
                                const ChoiceLayout& layout)
{
    Frame1 = new QGroupBox(frameCaption, client());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(f));
    const int count = static_cast<int>(layout.captions.size());
    choices.resize(static_cast<std::size_t>(count));
    playButtons.resize(static_cast<std::size_t>(count));
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        const auto& column = layout.columns[c];
        const int end = c + 1 < layout.columns.size() ? layout.columns[c + 1].firstIndex : count;
        for (int i = column.firstIndex; i < end; ++i) {
            const int top = layout.firstTop + layout.rowStep * (i - column.firstIndex);
            const QString caption = layout.captions[i];
            auto* box = new QCheckBox(caption, Frame1);
            box->setObjectName(QStringLiteral("%1(%2)").arg(layout.boxName).arg(i));
            box->setGeometry(twipsRect(column.boxLeft, top, layout.boxWidth(i), 255));
            auto* button = new QPushButton(Frame1);
            button->setObjectName(QStringLiteral("%1(%2)").arg(layout.buttonName).arg(i));
            button->setAccessibleName(QStringLiteral("Play ") + caption);
            button->setToolTip(QStringLiteral("Play ") + caption);
            button->setGeometry(twipsRect(column.buttonLeft, top, 255, 195));
            connect(button, &QPushButton::clicked, this, [this, i] { play_Click(i); });
            choices[static_cast<std::size_t>(i)] = box;
            playButtons[static_cast<std::size_t>(i)] = button;
        }
    }
}

void ChoiceWindow::buildRootBox(const QRect& l, const QRect& c)
{
    Label2 = new QLabel(tr("Root"), client());
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipsRect(l));
    Combo1 = new QComboBox(client());
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The box takes typed text, which chooses no item: see rootItem().
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->addItems(rootBoxItems());
    Combo1->setCurrentIndex(-1);
    Combo1->setAccessibleName(Label2->text());
    Combo1->setGeometry(twipsRect(c));
    Label2->setBuddy(Combo1);
}

QPushButton* ChoiceWindow::selectionButton(const char* name, const QString& caption, const QRect& t)
{
    auto* button = new QPushButton(caption, Frame1);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twipsRect(t));
    return button;
}

void ChoiceWindow::setTicks(const std::function<bool(int)>& ticked)
{
    for (std::size_t i = 0; i < choices.size(); ++i)
        choices[i]->setChecked(ticked(static_cast<int>(i)));
}

int ChoiceWindow::rootItem() const
{
    return chosenItem(Combo1);
}

void ChoiceWindow::startNew()
{
    Label1->clear();
    rightwronglabel->clear();
    if (!inTestMode())
        Reveal->setEnabled(true);
    Repeat->setEnabled(true);
}

void ChoiceWindow::answer(int index, int question)
{
    if (m_fields.answered)
        return;
    givefeedback(index == question);
}

} // namespace ordano

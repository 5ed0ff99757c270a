/*
 * Offers the levels in a combo box and translates between its entries and an optional LevelChoice.
 * The number stored with each entry links the two, with -1 for no level, so the entries' order and
 * texts can change freely.
 */
#include "widgets/LevelChoiceBox.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

void fillLevelChoices(QComboBox* box, QLabel* caption, const QString& first) {
    using namespace view;
    box->clear();
    box->addItem(first, -1);
    box->addItem(translate(CONTEXT, SERVICES_LEVEL_RAW), int(LevelChoice::Raw));
    box->addItem(translate(CONTEXT, SERVICES_LEVEL_BEST), int(LevelChoice::Best));
    box->addItem(translate(CONTEXT, SERVICES_LEVEL_CONSISTED), int(LevelChoice::Consisted));
    const QString levels = withSuffix(translate(CONTEXT, SERVICES_LEVEL_TOOLTIP), ".");
    box->setToolTip(levels);
    caption->setText(withSuffix(translate(CONTEXT, SERVICES_LEVEL_CAPTION), ":"));
    caption->setToolTip(levels);
    caption->setBuddy(box);
}

// The box must have been filled: without a current entry the data would read as 0, not -1.
std::optional<LevelChoice> chosenLevel(const QComboBox* box) {
    const int level = box->currentData().toInt();
    if (level < 0)
        return std::nullopt;
    return LevelChoice(level);
}

void chooseLevel(QComboBox* box, std::optional<LevelChoice> level) {
    // findData gives -1 for a level the box lacks, which max turns into the first entry.
    box->setCurrentIndex(std::max(0, box->findData(level ? int(*level) : -1)));
}

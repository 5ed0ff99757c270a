/*
 * Fills a combo box with the consistency levels and translates between its entries and the level
 * types. Each entry carries its level as an integer, which reading and selecting rely on.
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
    box->addItem(first, int(LevelChoice::SetDefault));
    box->addItem(translate(CONTEXT, SERVICES_LEVEL_RAW), int(LevelChoice::Raw));
    box->addItem(translate(CONTEXT, SERVICES_LEVEL_BEST), int(LevelChoice::Best));
    box->addItem(translate(CONTEXT, SERVICES_LEVEL_CONSISTED), int(LevelChoice::Consisted));
    const QString levels = withSuffix(translate(CONTEXT, SERVICES_LEVEL_TOOLTIP), ".");
    box->setToolTip(levels);
    caption->setText(withSuffix(translate(CONTEXT, SERVICES_LEVEL_CAPTION), ":"));
    caption->setToolTip(levels);
    caption->setBuddy(box);
}

LevelChoice chosenLevel(const QComboBox* box) {
    return LevelChoice(box->currentData().toInt());
}

void chooseLevel(QComboBox* box, LevelChoice level) {
    // findData gives -1 for a level the box does not hold; the maximum turns that into the first
    // entry.
    box->setCurrentIndex(std::max(0, box->findData(int(level))));
}

UpdateLevel chosenUpdateLevel(const QComboBox* box) {
    // Goes by position, not data: index 0, or -1 in an empty box, gives the default UpdateLevel.
    return box->currentIndex() > 0 ? UpdateLevel(chosenLevel(box)) : UpdateLevel();
}

// The choice of the values' consistency level, as the services step and the update window offer it.
#ifndef ORVALIS_LEVELCHOICEBOX_H
#define ORVALIS_LEVELCHOICEBOX_H

#include "model/SeriesLevel.h"

#include <QString>

class QComboBox;
class QLabel;

// Fills the box with `first` (the set's default in the services step, each file's recorded level in
// the update window), then raw, consisted where available and consisted only; the caption and the
// box say what the levels are in their tool tip.
void fillLevelChoices(QComboBox* box, QLabel* caption, const QString& first);
// The services step's: the level chosen, the set's default for the first entry, and back.
LevelChoice chosenLevel(const QComboBox* box);
void chooseLevel(QComboBox* box, LevelChoice level);
// The update window's: the first entry keeps each file's level.
UpdateLevel chosenUpdateLevel(const QComboBox* box);

#endif // ORVALIS_LEVELCHOICEBOX_H

// The choice of the values' consistency level, as the services step and the update window offer it.
#ifndef ORVALIS_LEVELCHOICEBOX_H
#define ORVALIS_LEVELCHOICEBOX_H

#include "model/SeriesLevel.h"

#include <QString>

#include <optional>

class QComboBox;
class QLabel;

// Fills the box with `first` (none chosen: the set's default, or each file's recorded level), then
// raw, consisted where available and consisted only; the caption and the box say what the levels
// are in their tool tip.
void fillLevelChoices(QComboBox* box, QLabel* caption, const QString& first);
// The level chosen in such a box; none for the first entry.
std::optional<LevelChoice> chosenLevel(const QComboBox* box);
// Chooses that level; the first entry for none.
void chooseLevel(QComboBox* box, std::optional<LevelChoice> level);

#endif // ORVALIS_LEVELCHOICEBOX_H

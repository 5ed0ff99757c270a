/*
 * Turns level choices into names and back, and a row's level text into a number.
 */
#include "model/SeriesLevel.h"

const char* levelChoiceName(LevelChoice choice) {
    switch (choice) {
    case LevelChoice::SetDefault:
        return "";
    case LevelChoice::Raw:
        return "raw";
    case LevelChoice::Consisted:
        return "consisted";
    case LevelChoice::Best:
        return "best";
    }
    return "";
}

std::optional<LevelChoice> levelChoiceFromName(std::string_view name) {
    // Comparing through levelChoiceName keeps one spelling for both directions; a choice left out
    // of this list would have a name that is never recognised.
    for (const LevelChoice choice :
         {LevelChoice::SetDefault, LevelChoice::Raw, LevelChoice::Consisted, LevelChoice::Best}) {
        if (name == levelChoiceName(choice))
            return choice;
    }
    return std::nullopt;
}

DayLevel rowLevel(std::string_view text) {
    if (text == "1")
        return 1;
    if (text == "2")
        return 2;
    return 0;
}

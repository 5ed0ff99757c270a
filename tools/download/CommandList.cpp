/*
 * Builds the commands the tool offers and the sequence in which their options are listed. Both
 * functions return plain ordered lists, so the position of an entry matters as much as its
 * presence. The options are static members of the command classes, except for the filters, which
 * are read from Command::filters().
 */
#include "CommandList.h"

#include "CheckCommand.h"
#include "DoubleMassCommand.h"
#include "FrequencyCommand.h"
#include "ListsCommand.h"
#include "NetcdfCommand.h"
#include "QualityRun.h"
#include "SeriesCommand.h"
#include "StationsCommand.h"
#include "StatsCommand.h"
#include "SummaryCommand.h"
#include "TableCommand.h"
#include "UpdateCommand.h"
#include "UsableCommand.h"

// The returned vector owns its commands, and each call makes new ones. Since parse() leaves its
// results in a command's members, parse and execute the same object.
std::vector<std::unique_ptr<Command>> allCommands() {
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<ListsCommand>());
    commands.push_back(std::make_unique<StationsCommand>());
    commands.push_back(std::make_unique<SeriesCommand>());
    commands.push_back(std::make_unique<UpdateCommand>());
    commands.push_back(std::make_unique<SummaryCommand>());
    commands.push_back(std::make_unique<TableCommand>());
    commands.push_back(std::make_unique<UsableCommand>());
    commands.push_back(std::make_unique<NetcdfCommand>());
    commands.push_back(std::make_unique<StatsCommand>());
    commands.push_back(std::make_unique<FrequencyCommand>());
    commands.push_back(std::make_unique<CheckCommand>());
    commands.push_back(std::make_unique<DoubleMassCommand>());
    return commands;
}

// Many of these constants are defined in other source files, so call this only once main() has
// begun: during static initialization some may not be constructed yet.
QList<QCommandLineOption> optionsInHelpOrder() {
    QList<QCommandLineOption> options{Command::ServiceOption, Command::SetOption,
                                      SummaryCommand::YearsOption};
    // A filter added to Command::filters() takes its place here without an edit.
    for (const Command::Filter& filter : Command::filters())
        options << filter.option;
    // An option several commands share stands once, under the class that defines it: frequency
    // also takes UsableCommand::MinYearsOption.
    options << Command::FromOption << Command::ToOption << Command::OutputOption
            << StationsCommand::NameOption << StationsCommand::FormatOption << Command::RetriesOption
            << SeriesCommand::SkipExistingOption << Command::LevelOption << TableCommand::LevelsOption
            << Command::ReportOption << UpdateCommand::ReviseOption << UsableCommand::MinYearsOption
            << UsableCommand::MaxMissingOption << Command::TimeoutOption << StatsCommand::YearStartOption
            << StatsCommand::MinimumCoverageOption << StatsCommand::PercentOption
            << FrequencyCommand::DaysOption << FrequencyCommand::DistributionOption
            << FrequencyCommand::ReturnPeriodsOption << FrequencyCommand::ConfidenceOption
            << FrequencyCommand::BootstrapOption << FrequencyCommand::SeedOption << CheckCommand::RulesOption
            << PlacesOption << CheckCommand::MaxDailyOption << CheckCommand::FlatDaysOption
            << CheckCommand::SpikeFactorOption << CheckCommand::IsolatedMmOption
            << CheckCommand::IsolatedKmOption << DoubleMassCommand::StationOption
            << DoubleMassCommand::ReferenceOption << DoubleMassCommand::NearestOption
            << DoubleMassCommand::WithinOption << DoubleMassCommand::BreaksOption;
    return options;
}

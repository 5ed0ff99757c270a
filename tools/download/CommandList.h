// The commands of orvalis-download and the order of the options in --help.
#ifndef ORVALIS_DOWNLOAD_COMMANDLIST_H
#define ORVALIS_DOWNLOAD_COMMANDLIST_H

#include "Command.h"

#include <memory>
#include <vector>

// Every command, in the order the usage text and --help name them.
std::vector<std::unique_ptr<Command>> allCommands();

// The options in the order --help lists them; a command's options that are not here follow.
QList<QCommandLineOption> optionsInHelpOrder();

#endif // ORVALIS_DOWNLOAD_COMMANDLIST_H

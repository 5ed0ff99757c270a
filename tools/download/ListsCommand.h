// "lists KIND": the entries of one of the station list's filters, one line each.
#ifndef ORVALIS_DOWNLOAD_LISTSCOMMAND_H
#define ORVALIS_DOWNLOAD_LISTSCOMMAND_H

#include "Command.h"
#include "services/VezFilterLists.h"

class ListsCommand : public Command {
public:
    QString name() const override { return QStringLiteral("lists"); }
    QStringList synopsis() const override;
    QString description() const override;
    QString argumentsName() const override { return QStringLiteral("KIND"); }
    bool asksService() const override { return true; }
    QList<QCommandLineOption> options() const override;
    QString parse(const QCommandLineParser& parser, const QStringList& arguments) override;
    QString checkValues() const override { return emptyFilterCodeError(m_parameters); }
    int execute() override;

private:
    VezFilterListKind m_kind = VezFilterListKind::Basin;
    bool m_parsed = false;               // a KIND was read
    QList<QCommandLineOption> m_filters; // those the list needs
    ParameterMap m_parameters;
};

#endif // ORVALIS_DOWNLOAD_LISTSCOMMAND_H

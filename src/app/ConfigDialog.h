// Shows the service address in use and lets the user change it for this session, or keep it for
// the next ones.
#ifndef ORVALIS_CONFIGDIALOG_H
#define ORVALIS_CONFIGDIALOG_H

#include <QDialog>

#include <memory>

namespace Ui {
class ConfigDialog;
}

class ConfigDialog : public QDialog {
    Q_OBJECT

public:
    explicit ConfigDialog(QWidget* parent = nullptr);
    ~ConfigDialog() override;

public slots:
    // Takes the address only when it is an http or https address; otherwise says so and stays open.
    // Remembers it when asked to, and forgets the remembered one when not.
    void accept() override;

private:
    std::unique_ptr<Ui::ConfigDialog> m_ui;
};

#endif // ORVALIS_CONFIGDIALOG_H

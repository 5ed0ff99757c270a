// What the program is: name, versions, the service address in use and the licence.
#ifndef ORVALIS_ABOUTDIALOG_H
#define ORVALIS_ABOUTDIALOG_H

#include <QDialog>

#include <memory>

namespace Ui {
class AboutDialog;
}

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

private:
    std::unique_ptr<Ui::AboutDialog> m_ui;
};

#endif // ORVALIS_ABOUTDIALOG_H

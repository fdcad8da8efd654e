#pragma once
// The small menu of the profile controls: Create, Delete, Export, Import and
// Modify Name, shown in a pop-up above the profile button. Releasing the
// mouse over an entry, or Return or Space on it, closes the menu first, then
// asks for the entry's operation.

#include <QWidget>

namespace Ui {
class DProfileMenuToolWidget;
}

class DProfileMenuToolWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DProfileMenuToolWidget(QWidget *parent = nullptr);
    ~DProfileMenuToolWidget() override;

    // Delete, Export and Modify Name need a profile the file holds; without
    // one they are shown disabled and do nothing.
    void setProfileActionsEnabled(bool enabled);

signals:
    void sigCloseMenuWidow();
    void sigProfileCreate();
    void sigProfileExport();
    void sigProfileImport();
    void sigProfileDelete();
    void sigProfileModifyName();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The entry's operation, after the menu is closed.
    void choose(QObject *entry);

    Ui::DProfileMenuToolWidget *ui;
};

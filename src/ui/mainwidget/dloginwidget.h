#pragma once
// The start-up gate: the widget through which start-up opens the main
// window. It stands where a login window would stand, but it is fully
// transparent and never shown; startLogin() passes the gate at once.

#include <QWidget>

namespace Ui {
class DLoginWidget;
}

class DLoginWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DLoginWidget(QWidget *parent = nullptr);
    ~DLoginWidget() override;

    // Emits sigLoginFinished(true) before it returns.
    void startLogin();

    // Fades the widget out over 100 ms and hides it.
    void fadeOutAndHide();

signals:
    void sigLoginFinished(bool bok);

private slots:
    void on_pushButton_Login_clicked();

private:
    Ui::DLoginWidget *ui;
};

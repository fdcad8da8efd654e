#pragma once
// The colour dialog for one hardware-sensing colour. For now only what the
// main window uses of it; the dialog comes with the lighting pages.

#include <QDialog>

class DParameterConfigDia : public QDialog
{
    Q_OBJECT

public:
    explicit DParameterConfigDia(QWidget *parent = nullptr);
    ~DParameterConfigDia() override;

    // 0 background, 1 low, 2 middle, 3 high range colour.
    void loadColorConfig(int typeIndex);

signals:
    // 0 saved, 1 cancelled, 2 closed.
    void sigTheParameterConfigDiaClose(int closeType);

private:
    int m_typeIndex = 0;
};

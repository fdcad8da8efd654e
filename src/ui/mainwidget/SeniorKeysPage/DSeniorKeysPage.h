#pragma once
// The advanced-key editor, hosted by the main window as a dialog. For now
// only what the main window uses of it; the editor comes with its own change.

#include <QDialog>

class DSeniorKeysPage : public QDialog
{
    Q_OBJECT

public:
    explicit DSeniorKeysPage(QWidget *parent = nullptr);
    ~DSeniorKeysPage() override;

signals:
    void sigSeniorKeysPageClose();
};

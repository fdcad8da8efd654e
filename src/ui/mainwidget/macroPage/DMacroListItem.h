#pragma once
// One row of the macro editor's macro list: the macro's name; a press
// selects it, a double click or the menu's "Modify Name" opens an inline
// rename with Save and Cancel. The operate button opens a menu with
// "Export", "Delete" and "Modify Name" in an arrow pop-up. The row renames
// the macro in the store itself and reports the outcome; export and delete
// are left to the page.
//
// From the keyboard a row is a Tab stop of its own, followed by its
// operate button: Space or Return selects the macro, and the arrows, Home
// and End move among the rows.

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/widgets/ArrowWidget.h"
#include "macro/macroLibrary.h"
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The row's pop-up menu.
class macroMenuToolWidget : public QWidget
{
    Q_OBJECT

public:
    explicit macroMenuToolWidget(QWidget *parent = nullptr);

signals:
    void sigCloseMenuWidow();
    void sigMacroExport();
    void sigMacroDelete();
    void sigMacroModifyNanme();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(QObject *entry);

    QLabel *m_export = nullptr;
    QLabel *m_delete = nullptr;
    QLabel *m_rename = nullptr;
};

class DMacroListItem : public QWidget
{
    Q_OBJECT

public:
    explicit DMacroListItem(QWidget *parent = nullptr);

    void setMacroXmlPath(const char *path);
    void setMacroItemInfo(QString index, QString name);
    void setItemSelectedStatus(bool selected);

    QString macroIndex() const { return m_macroIndex; }
    QString macroName() const { return m_macroName; }
    // The pop-up opened last, for the tests.
    ArrowWidget *menuPopup() const { return m_menuPopup; }

signals:
    void sigMacroItemMouseClicked(QString index, QString name);
    void sigModifyMacroItemNameIsEmpty();
    void sigModifyMacroItemNameIsExist();
    void sigModifyMacroItemNameSuccess();
    void sigExportMacroChildList(QString index, QString name);
    void sigDeleteMacro(QString index, QString name);

public slots:
    void onCloseMenuWidow();
    void onMacroExport();
    void onMacroDelete();
    void onMacroModifyNanme();
    void on_pushButton_MacroOperate_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openRename();
    // Back from the rename to the name; the focus, when the rename had it,
    // goes back to the row.
    void closeRename();
    // The name in its label, cut with "…" to the label's width.
    void showName();

    MacroLibrary m_library;
    QString m_macroName;
    QString m_macroIndex = QStringLiteral("-1");
    QPointer<ArrowWidget> m_menuPopup;
    QString m_borderColor = QStringLiteral("52,52,86");
    QString m_selectedColor = QStringLiteral("42,42,65");
    QString m_hoverColor = QStringLiteral("37,37,60");

    QFrame *m_frame = nullptr;
    QStackedWidget *m_stack = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_nameEdit = nullptr;
};

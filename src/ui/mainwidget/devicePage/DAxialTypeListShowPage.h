#pragma once
// The switch-type list of the trigger page: one tile per switch type that
// the keyboard reports as supported, in the keyboard's order. A press on a
// tile asks (through the data manager) for that type on the selected keys;
// the list itself stores and sends nothing.

#include <QList>
#include <QWidget>

class FlowLayout;
class QFrame;
class QLabel;

class DAxialTypeListShowItem : public QWidget
{
    Q_OBJECT
public:
    explicit DAxialTypeListShowItem(QWidget *parent = nullptr);

    // Shows the type's code, colour chip and name; keeps its id and travel
    // for the press.
    void setAxialType(int typeId);
    int typeId() const { return m_typeId; }
    int travel() const { return m_travel; }
    QLabel *codeLabel() const { return m_code; }
    QLabel *nameLabel() const { return m_name; }

    // Switch-type ids the table holds.
    static bool isKnownType(int typeId) { return typeId >= 1 && typeId <= 20; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QFrame *m_frame = nullptr;
    QLabel *m_code = nullptr;
    QLabel *m_chip = nullptr;
    QLabel *m_name = nullptr;
    int m_typeId = 0;
    int m_travel = 0;
};

class DAxialTypeListShowPage : public QWidget
{
    Q_OBJECT
public:
    explicit DAxialTypeListShowPage(QWidget *parent = nullptr);

    // One tile per type id of the open keyboard's switch types; an id the
    // switch-type table does not hold is left out (and logged).
    void loadAxialTypeList(const QList<int> &types);
    QList<DAxialTypeListShowItem *> items() const;

private:
    FlowLayout *m_flowLayout = nullptr;
};

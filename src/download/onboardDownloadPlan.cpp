/*
 * Turns the stored profile into an ordered list of steps for the download, without talking to the
 * keyboard. planOnboardDownload() runs one LayerPlanner over the default and FN layers, then
 * appends the clearing of unused slots and the Snap Tap table. Both layers draw macro and
 * advanced-key slots from the same two counters, so the default layer has to be planned first and
 * the slot limits can be judged only after both. A problem that prevents sending ends the planning
 * with a message, while one that can be sent around becomes a notice in the plan.
 */
#include "download/onboardDownloadPlan.h"

#include "advancedKeys/snapTapRecord.h"

#include "drovikSdkXml.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <iterator>

namespace {

using Step = DDevicePageDownloadStep;

// The texts are shown on the device page's download page and translated in its context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DDevicePageDownload)
};

QString layerName(int layer)
{
    return layer == 0 ? Texts::tr("default") : Texts::tr("FN");
}

QByteArray text(const std::string &s)
{
    // Copies the characters, so the bindings outlive the SDK list they were read from.
    return QByteArray(s.data(), int(s.size()));
}

// Steps that send nothing, such as a pause or an end marker, leave the report at its default.
void add(DDevicePageDownloadPlan *plan, Step::Kind kind, const hidReport::Report &report = {})
{
    Step step;
    step.kind = kind;
    step.report = report;
    plan->steps.append(step);
}

QString macroProblemText(onboard::MacroProblem problem, int macro, int events)
{
    switch (problem) {
    case onboard::MacroProblem::TooManyEvents:
        // tr() fills %n from the event count and picks the plural form; the two arg() calls then
        // fill %1 and %2.
        return Texts::tr("Macro %1 has %n events, but a macro on the keyboard holds at most %2. "
                         "Shorten the macro and download again.",
                         nullptr, events)
            .arg(macro)
            .arg(onboard::kMacroMaxEvents);
    case onboard::MacroProblem::KeyCodeDoesNotFit:
        return Texts::tr("Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.")
            .arg(macro);
    case onboard::MacroProblem::UnknownMouseButton:
        return Texts::tr("Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and "
                  "download again.")
            .arg(macro);
    case onboard::MacroProblem::UnknownEventKind:
        return Texts::tr("Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro "
                  "and download again.")
            .arg(macro);
    case onboard::MacroProblem::None:
        break;
    }
    return QString();
}

// The layer step of one layer: its key table, with the macros and advanced
// keys that its keys point at.
class LayerPlanner
{
public:
    // Keeps references and pointers to the caller's objects, so a planner must not outlive the
    // call that made it.
    LayerPlanner(const DDevicePageDownloadRequest &request, const QMap<int, seniorKeyInfoStu> &seniorKeys,
                 DDevicePageDownloadPlan *plan, int *macroSlot, int *seniorKeySlot)
        : m_request(request), m_seniorKeys(seniorKeys), m_plan(plan), m_macroSlot(macroSlot),
          m_seniorKeySlot(seniorKeySlot)
    {
    }

    DDevicePagePlanOutcome run(int layer, QString *message);

private:
    bool readBindings(int layer, QString *message);
    bool addMacro(const onboard::KeyBinding &binding, int slot, int layer, QString *message);
    bool addSeniorKey(const onboard::KeyBinding &binding, int slot, QString *message);

    const DDevicePageDownloadRequest &m_request;
    const QMap<int, seniorKeyInfoStu> &m_seniorKeys;
    DDevicePageDownloadPlan *m_plan;
    // The slot last handed out, -1 before the first. The caller owns both counters and they carry
    // over between layers: if the default layer uses macro slots 0 and 1, the first macro of the
    // FN layer gets slot 2.
    int *m_macroSlot;
    int *m_seniorKeySlot;
    // Path and profile index of the layer being planned; readBindings() sets them and addMacro()
    // relies on them to look up the events.
    QByteArray m_path;
    QByteArray m_indexText;
    // Bindings of the current layer by key code.
    QHash<int, onboard::KeyBinding> m_bindings;
};

bool LayerPlanner::readBindings(int layer, QString *message)
{
    const QString file = m_request.deviceDataDir
                         + (layer == 0 ? QStringLiteral("/appProfile_Default.xml") : QStringLiteral("/appProfile_FN.xml"));
    m_path = QFile::encodeName(file);
    const int index = CDrovikXML_GetCreateXMLFileProfileIndex(m_path.constData());
    if (index == -1) {
        qDebug().noquote() << "[Download] the profile file has no current profile:" << file;
        *message = Texts::tr("The %1 layer has no current profile.").arg(layerName(layer));
        return false;
    }
    m_indexText = QByteArray::number(index);
    std::list<profileKeyInfoStu> bindings;
    if (!CDrovikXML_ProFileKeyInfoSelectAll(m_path.constData(), m_indexText.constData(), &bindings)) {
        *message = Texts::tr("The current profile of the %1 layer cannot be read.").arg(layerName(layer));
        return false;
    }
    // The same planner serves both layers; without this, keys unbound in the FN layer would show
    // the bindings of the default layer.
    m_bindings.clear();
    for (const profileKeyInfoStu &b : bindings) {
        bool ok = false;
        const int code = text(b.keyCode).toInt(&ok);
        // Records whose key code is not a number are skipped, and of two records for one key the
        // later one stays.
        if (ok)
            m_bindings.insert(code, {text(b.typeCode), text(b.count), text(b.subCode), text(b.value)});
    }
    return true;
}

bool LayerPlanner::addMacro(const onboard::KeyBinding &binding, int slot, int layer, QString *message)
{
    // The number serves the texts shown to the user; the lookup below uses the binding's value as
    // it is stored.
    const int macro = onboard::leadingNumber(binding.value);
    macroEventList events;
    if (!CDrovikXML_ProFileMacroWithKeyInfoSelectAll(m_path.constData(), m_indexText.constData(),
                                                     binding.value.constData(), "", &events)) {
        // Drops whatever a failed read may have left. The slot is still written, as a macro
        // without events, because the key's table entry will point to it.
        events.clear();
        m_plan->notices << Texts::tr("The %1 layer's profile holds no events of macro %2; its key plays "
                              "nothing. Bind the macro again to fix this.")
                               .arg(layerName(layer))
                               .arg(macro);
    }
    // A body with a problem refuses the whole download, while a capped delay only adds a notice.
    const onboard::MacroBody body = onboard::macroBody(events);
    if (body.problem != onboard::MacroProblem::None) {
        *message = macroProblemText(body.problem, macro, body.eventCount);
        return false;
    }
    if (body.delayCapped)
        m_plan->notices << Texts::tr("Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.")
                               .arg(macro)
                               .arg(onboard::kMacroMaxDelayMs);
    // The binding's subCode and count travel with the macro's packets, so two keys bound to the
    // same macro take a slot each and can differ in them.
    const auto packets = hidReport::macroPackets(slot, onboard::leadingNumber(binding.subCode),
                                                 onboard::leadingNumber(binding.count), body);
    for (const hidReport::Report &packet : packets)
        add(m_plan, Step::Macro, packet);
    return true;
}

bool LayerPlanner::addSeniorKey(const onboard::KeyBinding &binding, int slot, QString *message)
{
    const int id = onboard::leadingNumber(binding.value);
    const auto it = m_seniorKeys.constFind(id);
    // Null when the key is bound to an advanced key that is not in the table. The report for the
    // slot is built and added all the same, since the key's entry refers to that slot.
    const seniorKeyInfoStu *record = it == m_seniorKeys.constEnd() ? nullptr : &it.value();
    if (!record)
        m_plan->notices << Texts::tr("A key is bound to advanced key %1, which no longer exists; that key does "
                              "nothing until it is bound again.")
                               .arg(id);
    onboard::EntryProblem problem = onboard::EntryProblem::None;
    const hidReport::Report report = hidReport::seniorKeyReport(slot, record, &problem);
    if (problem != onboard::EntryProblem::None) {
        *message = Texts::tr("Advanced key %1 holds a key that the keyboard cannot take. Edit it and download "
                      "again.")
                       .arg(id);
        return false;
    }
    add(m_plan, Step::SeniorKey, report);
    return true;
}

DDevicePagePlanOutcome LayerPlanner::run(int layer, QString *message)
{
    // Reported apart from a refusal, so that the download can try the reading again.
    if (!readBindings(layer, message))
        return DDevicePagePlanOutcome::StoreProblem;

    const int n = m_request.keyCodes.size();
    // The number of filled reports and the entries left for a last, shorter one. If a report held
    // 10 entries, 23 keys would give full = 2 and rest = 3.
    const int full = n / onboard::kEntriesPerReport;
    const int rest = n % onboard::kEntriesPerReport;
    const int layerCode = onboard::layerCode(layer);
    QVector<int> bytes;
    int packet = 0;
    int position = 0;
    // The position of a key in this list decides its place in the table, so empty cells get an
    // entry too and advance the position.
    for (const int keyCode : m_request.keyCodes) {
        // Empty cells are not looked up, and the store keeps no bindings
        // for the negative codes (the Fn key).
        const onboard::KeyBinding binding = keyCode > 0 ? m_bindings.value(keyCode) : onboard::KeyBinding();
        int slot = 0;
        switch (onboard::slotKindOf(binding)) {
        // Slots beyond the keyboard's are only counted: such a profile is
        // refused once both layers are read.
        case onboard::SlotKind::Macro:
            // Incremented before use, so the first macro gets slot 0. Beyond the limit no packets
            // are planned, but the count goes on, so that the refusal can tell how many slots are
            // needed.
            slot = ++*m_macroSlot;
            if (slot < onboard::kMacroSlots && !addMacro(binding, slot, layer, message))
                return DDevicePagePlanOutcome::Refused;
            break;
        case onboard::SlotKind::SeniorKey:
            slot = ++*m_seniorKeySlot;
            if (slot < onboard::kSeniorKeySlots && !addSeniorKey(binding, slot, message))
                return DDevicePagePlanOutcome::Refused;
            break;
        case onboard::SlotKind::None:
            break;
        }
        onboard::EntryProblem problem = onboard::EntryProblem::None;
        const onboardKeyFunctionEntry entry =
            onboard::keyFunctionEntry(keyCode, position, layer, m_request.modelName, binding, slot, &problem);
        // One entry that cannot be expressed refuses the whole profile, so the keyboard does not
        // get a table with a gap.
        if (problem != onboard::EntryProblem::None) {
            *message = problem == onboard::EntryProblem::KeyCodeDoesNotFit
                           ? Texts::tr("The binding of key %1 in the %2 layer names a key that the keyboard "
                                "cannot take. Change the binding and download again.")
                                 .arg(keyCode)
                                 .arg(layerName(layer))
                           : Texts::tr("The binding of key %1 in the %2 layer is incomplete. Bind the key "
                                "again and download again.")
                                 .arg(keyCode)
                                 .arg(layerName(layer));
            return DDevicePagePlanOutcome::Refused;
        }
        hidReport::appendEntry(bytes, entry);
        ++position;
        // The macro and advanced-key steps of these entries were added while the entries were
        // built, so they stand in the plan before the table report that points to them.
        if (position % onboard::kEntriesPerReport == 0) {
            add(m_plan, Step::KeyTable, hidReport::onboardConfigUpdate(layerCode, packet, bytes));
            bytes.clear();
            // Sends the remainder. With 10 entries per report and 23 keys, positions 10 and 20
            // fill packets 0 and 1; at 23 the remainder is 3 and packet is 2, which matches full.
            // The test on packet prevents a short report at position 3. When the keys divide
            // evenly, the branch above has sent everything.
            ++packet;
        } else if (position % onboard::kEntriesPerReport == rest && packet == full) {
            add(m_plan, Step::KeyTable, hidReport::onboardConfigUpdate(layerCode, packet, bytes));
            bytes.clear();
        }
    }
    return DDevicePagePlanOutcome::Ready;
}

// Why a profile that binds more macros or advanced keys than the keyboard
// has slots for cannot be sent; empty when it fits.
QString overTheSlotsText(int macros, int seniorKeys)
{
    // Takes numbers of slots, not last indexes. Both limits are tested, so one message can name
    // both excesses.
    QStringList over;
    if (macros > onboard::kMacroSlots)
        over << Texts::tr("%n keys are bound to macros, but the keyboard holds %1 macros.", nullptr, macros)
                    .arg(onboard::kMacroSlots);
    if (seniorKeys > onboard::kSeniorKeySlots)
        over << Texts::tr("%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.", nullptr,
                          seniorKeys)
                    .arg(onboard::kSeniorKeySlots);
    if (over.isEmpty())
        return QString();
    return Texts::tr("The default and FN layers together need more slots than the keyboard has: %1 Remove some of "
              "these bindings and download again.")
        .arg(over.join(QLatin1Char(' ')));
}

// The Snap Tap table: false (and a message) when it cannot be sent.
bool snapTapTable(const DDevicePageDownloadRequest &request, QByteArray *entries,
                  DDevicePageDownloadPlan *plan, QString *message)
{
    std::list<snapTapInfoStu> pairs;
    // A path that is empty or has no file means no pairs and is not an error; the table is then
    // built from an empty list and still sent. Only an existing file that cannot be read fails.
    if (!request.snapTapXmlPath.isEmpty() && QFileInfo::exists(request.snapTapXmlPath)
        && !CDrovikXML_SnapTap_SelectAllNodes(QFile::encodeName(request.snapTapXmlPath).constData(), &pairs)) {
        *message = Texts::tr("The Snap Tap pairs cannot be read from %1.").arg(request.snapTapXmlPath);
        return false;
    }
    // A pair still being made (a key missing, or one key twice) stays on
    // the computer: the keyboard gets whole pairs only.
    const auto whole = std::stable_partition(pairs.begin(), pairs.end(), snapTap::isComplete);
    // The partition is stable, so the whole pairs keep their order in the file, which decides
    // which of them count as the first ones below.
    const int unfinished = int(std::distance(whole, pairs.end()));
    if (unfinished > 0) {
        qDebug() << "[Download]" << unfinished << "Snap Tap pairs without two different keys are not sent";
        plan->notices << Texts::tr("%n Snap Tap pairs do not have two different keys and were not sent.", nullptr,
                                   unfinished);
        pairs.erase(whole, pairs.end());
    }
    // Counted after the unfinished pairs are gone. With room for 20 and 23 whole pairs, the notice
    // says that 3 were not sent.
    if (int(pairs.size()) > onboard::kSnapTapEntries)
        plan->notices << Texts::tr("Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.", nullptr,
                                   int(pairs.size()) - onboard::kSnapTapEntries)
                             .arg(onboard::kSnapTapEntries);
    bool fits = true;
    *entries = onboard::snapTapEntries(pairs, &fits);
    // Unlike a surplus of pairs, a key that does not fit stops the download.
    if (!fits) {
        *message = Texts::tr("A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and "
                      "download again.");
        return false;
    }
    return true;
}

} // namespace

bool readSeniorKeyTable(const QString &path, QMap<int, seniorKeyInfoStu> *table, QString *message)
{
    table->clear();
    // A missing file counts as an empty table; keys bound to advanced keys then lead to notices
    // from addSeniorKey().
    if (path.isEmpty() || !QFileInfo::exists(path))
        return true;
    std::list<seniorKeyInfoStu> items;
    if (!CDrovikXML_SeniorKey_SelectAllInfoItem(QFile::encodeName(path).constData(), &items)) {
        *message = Texts::tr("The advanced keys cannot be read from %1.").arg(path);
        return false;
    }
    // If an id occurs twice, the later item replaces the earlier one.
    for (const seniorKeyInfoStu &item : items)
        table->insert(item.id, item);
    return true;
}

// The plan may be used only when the outcome is Ready: an early return can leave the steps
// gathered so far in it.
DDevicePagePlanOutcome planOnboardDownload(const DDevicePageDownloadRequest &request,
                                           const QMap<int, seniorKeyInfoStu> &seniorKeys,
                                           DDevicePageDownloadPlan *plan, QString *message)
{
    *plan = DDevicePageDownloadPlan();
    message->clear();
    // Both hold the last slot used, so -1 stands for none and adding 1 gives the number of slots
    // in use.
    int macroSlot = -1;
    int seniorKeySlot = -1;
    LayerPlanner layers(request, seniorKeys, plan, &macroSlot, &seniorKeySlot);
    for (int layer = 0; layer <= 1; ++layer) {
        const DDevicePagePlanOutcome outcome = layers.run(layer, message);
        if (outcome != DDevicePagePlanOutcome::Ready)
            return outcome;
    }

    // The layers share the keyboard's slots, so each can fit alone and both together still be too
    // much.
    const QString overTheSlots = overTheSlotsText(macroSlot + 1, seniorKeySlot + 1);
    if (!overTheSlots.isEmpty()) {
        qDebug().noquote() << "[Download] refused:" << macroSlot + 1 << "macro and" << seniorKeySlot + 1
                           << "advanced-key slots needed";
        *message = overTheSlots;
        *plan = DDevicePageDownloadPlan();
        return DDevicePagePlanOutcome::Refused;
    }

    add(plan, Step::Pause);
    plan->macroSlotsUsed = macroSlot + 1;
    // The first free slot equals the number used: with three macros in slots 0 to 2, clearing
    // starts at slot 3. A slot takes five clearing packets, numbered 0 to 4. They are macro steps,
    // so each one waits for the acknowledgement of the report before it.
    for (int slot = plan->macroSlotsUsed; slot < onboard::kMacroSlots; ++slot) {
        for (int packet = 0; packet < 5; ++packet)
            add(plan, Step::Macro, hidReport::macroClearPacket(slot, packet));
    }
    // Carries no report; it marks in the log where the macro part ends.
    add(plan, Step::MacrosDone);

    plan->seniorKeySlotsUsed = seniorKeySlot + 1;
    // Keyboards that are not magnetic get neither the second pause nor the clearing of
    // advanced-key slots.
    if (request.magnetic) {
        add(plan, Step::Pause);
        for (int slot = plan->seniorKeySlotsUsed; slot < onboard::kSeniorKeySlots; ++slot)
            add(plan, Step::SeniorKeyClear, hidReport::seniorKeyClear(slot));
    }
    if (request.magnetic && request.snapTapSupported) {
        QByteArray entries;
        // A failure here is a refusal, so the download is not attempted again, even though both
        // layers were planned without trouble.
        if (!snapTapTable(request, &entries, plan, message))
            return DDevicePagePlanOutcome::Refused;
        // Both packets are cut from the same entries and must stay in this order, as the sender
        // holds the second back for the answer to the first.
        add(plan, Step::SnapTap, hidReport::snapTapPacket(0, entries));
        add(plan, Step::SnapTap, hidReport::snapTapPacket(1, entries));
        add(plan, Step::SnapTapDone);
    }
    return DDevicePagePlanOutcome::Ready;
}

/*
 * A Qt plugin class that serves as the module's factory: each Make call returns a new
 * TCalendarDiscovery or TNoteSyncSchedule that the caller owns through a unique_ptr.
 */
#include "sync/CalendarDiscovery.h"
#include "sync/NoteSyncModule.h"
#include "sync/NoteSyncSchedule.h"

#include <QObject>

// The module's entry: Qt's plugin loader finds it by the interface's id.
class TNoteSyncPlugin : public QObject, public TNoteSyncModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZORVELL_NOTE_SYNC_MODULE_IID)
    Q_INTERFACES(TNoteSyncModule)

public:
    std::unique_ptr<TNoteSyncService> MakeService(TSimpleCalendarEvents& Notes,
                                                  const TSyncFiles& Files) override
    {
        return std::make_unique<TNoteSyncSchedule>(Notes, Files);
    }

    std::unique_ptr<TCalendarFinder> MakeFinder(const TSyncAccount& Account) override
    {
        return std::make_unique<TCalendarDiscovery>(Account);
    }
};

#include "NoteSyncPlugin.moc"

# The files of the widget library that include the transport, a report
# builder or reader, or the profile store today (CheckUiIncludes.cmake),
# "<file relative to src/>:<header>". The list only shrinks: as a page's
# device work moves into the core, its entries go; none is ever added.
set(tavrin_ui_include_offenders
  "ui/mainwidget/devicePage/DDevicePageLights.cpp:drovikSdkXml.h"
  "ui/mainwidget/devicePage/DDevicePageLightsConfig.cpp:hidInterface/MainHidInterFace.h"
  "ui/mainwidget/devicePage/DDevicePageProfiles.cpp:drovikSdkXml.h"
  "ui/mainwidget/devicePage/DParameterConfigDia.h:drovikSdkXml.h"
  "ui/mainwidget/devicePage/lightConfig/DCustomLightListItem.cpp:drovikSdkXml.h"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.cpp:hidInterface/MainHidInterFace.h"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.cpp:protocol/lightModeReports.h"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h:drovikSdkXml.h"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPageCustom.cpp:hidInterface/MainHidInterFace.h"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPageCustom.cpp:protocol/lightModeReports.h"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPageCustom.cpp:protocol/lightReports.h"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPageExpand.cpp:hidInterface/MainHidInterFace.h"
  "ui/mainwidget/devicePage/lightDeal/lightDealMain.cpp:drovikSdkXml.h"
  "ui/mainwidget/devicePage/lightDeal/lightDealMain.cpp:hidInterface/MainHidInterFace.h"
  "ui/mainwidget/devicePage/lightDeal/lightDealMain.cpp:protocol/lightReports.h"
  "ui/mainwidget/devicePage/lightDeal/lightDealMain.h:protocol/lightReports.h"
  "ui/mainwidget/devicePage/lightDeal/lightDealStreaming.cpp:hidInterface/MainHidInterFace.h"
  "ui/mainwidget/devicePage/lightDeal/lightDealStreaming.cpp:protocol/lightReports.h"
)

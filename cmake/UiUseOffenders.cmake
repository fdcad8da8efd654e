# The files of the widget library that name the profile store's functions,
# the transport or a report builder's or reader's namespace today
# (CheckUiIncludes.cmake), "<file relative to src/>:<name>". The list only
# shrinks: as a page's device work moves into the core, its entries go; none
# is ever added.
set(tavrin_ui_use_offenders
  "ui/mainwidget/devicePage/DDevicePage.h:MainHidInterFace"
  "ui/mainwidget/devicePage/DDevicePageLights.cpp:CDrovikXML_*"
  "ui/mainwidget/devicePage/DDevicePageProfiles.cpp:CDrovikXML_*"
  "ui/mainwidget/devicePage/DParameterConfigDia.cpp:CDrovikXML_*"
  "ui/mainwidget/devicePage/lightConfig/DCustomLightListItem.cpp:CDrovikXML_*"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.cpp:CDrovikXML_*"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.cpp:MainHidInterFace"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.cpp:hidReport"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.cpp:lightModeReports"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h:MainHidInterFace"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPageCustom.cpp:CDrovikXML_*"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPageCustom.cpp:hidReport"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPageCustom.cpp:lightModeReports"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPageCustom.cpp:lightReports"
  "ui/mainwidget/devicePage/lightConfig/DLightsConfigPageExpand.cpp:CDrovikXML_*"
  "ui/mainwidget/devicePage/lightDeal/lightDealMain.cpp:CDrovikXML_*"
  "ui/mainwidget/devicePage/lightDeal/lightDealMain.cpp:MainHidInterFace"
  "ui/mainwidget/devicePage/lightDeal/lightDealMain.cpp:lightReports"
  "ui/mainwidget/devicePage/lightDeal/lightDealMain.h:MainHidInterFace"
  "ui/mainwidget/devicePage/lightDeal/lightDealMain.h:hidReport"
  "ui/mainwidget/devicePage/lightDeal/lightDealMain.h:lightReports"
  "ui/mainwidget/devicePage/lightDeal/lightDealStreaming.cpp:MainHidInterFace"
  "ui/mainwidget/devicePage/lightDeal/lightDealStreaming.cpp:lightReports"
)

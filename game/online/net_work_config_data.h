#pragma once

#include <string>

#include "engine/scene/reflect.h"

namespace zenth {

/// Where the game server is, and the web activity page: the configuration asset "Config/NetWorkConfigData".
struct NetWorkConfigData {
  /// The client's build number, compared with the server's minimum.
  int programVersionCode = 0;
  std::string programVersion = "1.0";
  /// Connects to the local test endpoint in place of the gate.
  bool isLocalTest = false;
  std::string gateHost = "127.0.0.1";
  int gatePort = 4000;
  std::string activityHost;
  int activityPort = 4093;
  std::string localGateHost = "127.0.0.1";
  int localGatePort = 3200;
  /// A fixed account id for test builds, in place of the device's.
  std::string robotUid;
  std::string backenInfoServerUrl;
  /// Seconds that the server has to answer a request before the connection ends as a time-out.
  int replyTimeoutSeconds = 10;

  static constexpr const char* kAsset = "Config/NetWorkConfigData";
  /// Read on first use, then kept.
  static NetWorkConfigData& Instance();
  static void RefreshData();

  RECORD(NetWorkConfigData,
         FIELDS(programVersionCode, programVersion, isLocalTest, gateHost, gatePort, activityHost, activityPort,
                localGateHost, localGatePort, robotUid, backenInfoServerUrl, replyTimeoutSeconds));
};

}  // namespace zenth

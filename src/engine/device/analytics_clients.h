#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sv {

/// A value handed to an analytics client.
using ClientValue = std::variant<std::monostate, bool, int64_t, double, std::string>;
/// Named values, in the order given.
using ClientValues = std::vector<std::pair<std::string, ClientValue>>;

/// Such as `level=3`, `name="Bo"` or `none=null`, joined by spaces.
std::string DescribeValues(const ClientValues& values);

/// The four outside analytics services, as far as the game uses them. Unless another is set, each is a local one that
/// sends nothing anywhere and writes what it was asked to `calls()`, one line a call, such as
/// `product logEvent LEVEL_UP {level=3}`. Main thread only, unless said otherwise.
class AnalyticsClients {
 public:
  /// Every call to a client of this launch, in order.
  static std::vector<std::string>& calls();
};

/// Events with user properties.
class ProductAnalyticsClient {
 public:
  static ProductAnalyticsClient& current();
  static void Use(std::unique_ptr<ProductAnalyticsClient> client);

  virtual ~ProductAnalyticsClient() = default;

  virtual void SetLogging(bool isEnabled);
  virtual void Initialize(const std::string& apiKey);
  virtual void SetUserId(const std::string& userId);
  /// Such as "disableCity"; true keeps the client from collecting that fact.
  virtual void SetTrackingOption(const std::string& option, bool isDisabled);
  virtual void ClearUserProperties();
  virtual void SetUserProperties(const ClientValues& properties);
  virtual void LogEvent(const std::string& name, const ClientValues& properties);
  virtual void LogRevenue(const std::string& productId, int quantity, double price);
  virtual void UploadEvents();
};

/// Events with typed parameters.
class AppAnalyticsClient {
 public:
  /// A parameter is a number or a text.
  using Parameter = std::pair<std::string, std::variant<double, std::string>>;

  static AppAnalyticsClient& current();
  static void Use(std::unique_ptr<AppAnalyticsClient> client);

  virtual ~AppAnalyticsClient() = default;

  /// Answers "Available" when the client can work, or what it is missing. The answer may come on any thread and at
  /// any later time; this one answers within the call.
  virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> onAnswer);
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
};

/// What the attribution service knows of the install.
struct Attribution {
  std::string adid, network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken, costType, costCurrency;
  std::optional<double> costAmount;
};

/// Event tokens, revenue and the install's attribution.
class AttributionClient {
 public:
  enum class Environment { Sandbox = 0, Production = 1 };
  enum class LogLevel { Verbose = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Assert = 6, Suppress = 7 };

  struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool allowSuppressLogLevel = false;
    LogLevel logLevel = LogLevel::Verbose;
    bool sendInBackground = false;
    bool eventBuffering = false;
    std::string urlStrategy;
    bool needsCost = false;
    /// May be called on any thread, any number of times.
    std::function<void(const Attribution&)> onAttributionChanged;
  };

  struct Event {
    std::string token;
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;
    /// Texts.
    ClientValues callbackParameters;
  };

  static AttributionClient& current();
  static void Use(std::unique_ptr<AttributionClient> client);

  virtual ~AttributionClient() = default;

  /// This one never hears of an install.
  virtual void Start(const Config& config);
  virtual void TrackEvent(const Event& event);
  bool isStarted() const { return config.has_value(); }

 protected:
  std::optional<Config> config;
};

/// App events, purchases and the app's activation.
class SocialEventsClient {
 public:
  struct Setup {
    std::string appId;
    bool cookie = true;
    bool logging = true;
    bool status = true;
    bool xfbml = false;
    bool frictionlessRequests = true;
    std::string locale = "en_US";
  };

  static SocialEventsClient& current();
  static void Use(std::unique_ptr<SocialEventsClient> client);

  virtual ~SocialEventsClient() = default;

  /// `onReady` may come later; this one is ready within the call.
  virtual void Initialize(const Setup& setup, std::function<void()> onReady);
  virtual void SetAutoLogAppEventsEnabled(bool isEnabled);
  virtual void SetAdvertiserTrackingEnabled(bool isEnabled);
  virtual void SetAdvertiserIDCollectionEnabled(bool isEnabled);
  virtual void ActivateApp();
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const ClientValues& parameters);
  virtual void LogPurchase(double amount, const std::string& currency, const ClientValues& parameters);
};

}  // namespace sv

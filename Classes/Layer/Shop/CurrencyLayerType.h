#pragma once

/// A tab of the currency shop. It indexes the configuration's "currency" lists.
enum class CurrencyLayerType { Hammer = 0, Gold = 1, Gem = 2, Gift = 3 };

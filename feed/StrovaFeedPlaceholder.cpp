// Placeholder so the feed library exists before the service lands.
namespace strova_feed_placeholder { int unused = 0; }

#include <CLI/CLI.hpp>

extern "C" {
#include <libavutil/log.h>
}

#include "bake/Bake.h"

// Turns the content folder into the app's bundles, its built-in resources and the files the service hands out.
int main(int argc, char** argv) {
    CLI::App cli{"Bakes the content into bundles and resources"};
    bake::BakeOptions options;
    cli.add_option("--content", options.content, "the content folder")->required()->check(CLI::ExistingDirectory);
    cli.add_option("--out", options.out, "where the baked content goes")->required();
    cli.add_option("-j,--jobs", options.jobs, "threads; one a core when not given");
    cli.add_option("--sound-font", options.soundFont, "the General MIDI sound font of the music")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(cli, argc, argv);
    // The encoders' own chatter is no news; their faults still show.
    av_log_set_level(AV_LOG_ERROR);
    return bake::bake(options);
}

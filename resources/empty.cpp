// Placeholder unit for the resource library when no .qrc file exists.

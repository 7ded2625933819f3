<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot write</source>
        <translation>Impossible d&apos;écrire</translation>
    </message>
    <message>
        <source>Cannot delete</source>
        <translation>Impossible de supprimer</translation>
    </message>
</context>
<context>
    <name>TCustomColourComboSelStrings</name>
    <message>
        <source>Choose Custom...</source>
        <translation>Autre couleur...</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
</context>
<context>
    <name>TSimpleCalendarEvents</name>
    <message>
        <source>The note of day %1 in &quot;%2&quot; is not plain text</source>
        <translation>La note du jour %1 dans « %2 » n&apos;est pas du texte brut</translation>
    </message>
    <message>
        <source>Cannot read the notes file</source>
        <translation>Impossible de lire le fichier des notes</translation>
    </message>
    <message>
        <source>Cannot save the notes file</source>
        <translation>Impossible d&apos;enregistrer le fichier des notes</translation>
    </message>
</context>
<context>
    <name>TTolvaneZorvellMainForm</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Close Zorvell</source>
        <translation>Quitter Zorvell</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
</context>
<context>
    <name>TXMLRegistryFile</name>
    <message>
        <source>Cannot read the settings file</source>
        <translation>Impossible de lire le fichier des paramètres</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>Impossible d&apos;écrire</translation>
    </message>
</context>
<context>
    <name>TZorvellAboutForm</name>
    <message>
        <source>Version 2.1</source>
        <translation>Version 2.1</translation>
    </message>
    <message>
        <source>About Zorvell</source>
        <translation>À propos de Zorvell</translation>
    </message>
    <message>
        <source>By Tolvane</source>
        <translation>Par Tolvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Build </source>
        <translation>Build </translation>
    </message>
    <message>
        <source>Total Memory: </source>
        <translation>Mémoire totale : </translation>
    </message>
</context>
<context>
    <name>TZorvellApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>TZorvellEventAlertForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TZorvellEventForm</name>
    <message>
        <source>Save and Close</source>
        <translation>Enregistrer et fermer</translation>
    </message>
</context>
<context>
    <name>TZorvellPrefsForm</name>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Day Names</source>
        <translation>Noms des jours</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Inactive Days</source>
        <translation>Jours inactifs</translation>
    </message>
    <message>
        <source>Weekend Days</source>
        <translation>Jours de week-end</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Click on the Calendar below to change the colour of an area.</source>
        <translation>Cliquez sur le calendrier ci-dessous pour changer la couleur d&apos;une zone.</translation>
    </message>
    <message>
        <source>First day of week</source>
        <translation>Premier jour de la semaine</translation>
    </message>
    <message>
        <source>First weekend day</source>
        <translation>Premier jour du week-end</translation>
    </message>
    <message>
        <source>Second weekend day</source>
        <translation>Second jour du week-end</translation>
    </message>
    <message>
        <source>Automatically start Zorvell on Startup.</source>
        <translation>Lancer Zorvell automatiquement à l&apos;ouverture de session.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activés</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Show alert when event is today</source>
        <translation>Afficher une alerte pour un événement du jour</translation>
    </message>
    <message>
        <source>Delete events that are in the past</source>
        <translation>Supprimer les événements passés</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
</context>
<context>
    <name>TolvaneGenUtils</name>
    <message>
        <source> KB</source>
        <translation> Ko</translation>
    </message>
    <message>
        <source>Unknown OS</source>
        <translation>Système d&apos;exploitation inconnu</translation>
    </message>
</context>
<context>
    <name>XMLFiles</name>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>éléments imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There is already an instance of Zorvell running.</source>
        <translation>Zorvell est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erreur de l&apos;application</translation>
    </message>
</context>
</TS>

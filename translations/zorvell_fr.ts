<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot write the autostart entry “%1”: %2.</source>
        <translation>Impossible d’écrire l’entrée de démarrage automatique «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot delete the autostart entry “%1”: %2.</source>
        <translation>Impossible de supprimer l’entrée de démarrage automatique «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>There is no display to show the calendar on: DISPLAY is not set.</source>
        <translation>Il n’y a aucun affichage où montrer le calendrier&#xa0;: DISPLAY n’est pas défini.</translation>
    </message>
    <message>
        <source>Cannot open the display “%1”.</source>
        <translation>Impossible d’ouvrir l’affichage «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>There is no X display: the desktop layer, the wallpaper and the tray icon need XWayland. The calendar runs as an ordinary window.</source>
        <translation>Il n’y a aucun affichage X&#xa0;: la couche du bureau, le fond d’écran et l’icône de la zone de notification ont besoin de XWayland. Le calendrier tourne comme une fenêtre ordinaire.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>SyncModule</name>
    <message>
        <source>The notes cannot sync: the sync module %1 is missing or damaged. Install Zorvell again.</source>
        <translation>Impossible de synchroniser les notes : le module de synchronisation %1 est absent ou endommagé. Réinstallez Zorvell.</translation>
    </message>
</context>
<context>
    <name>TCalDavClient</name>
    <message>
        <source>The sync address is not a valid URL; correct it in Preferences.</source>
        <translation>L&apos;adresse de synchronisation n&apos;est pas une URL valide ; corrigez-la dans les Préférences.</translation>
    </message>
    <message>
        <source>The sync address must start with https:// (plain http only reaches this computer); correct it in Preferences.</source>
        <translation>L&apos;adresse de synchronisation doit commencer par https:// (http simple seulement vers cet ordinateur) ; corrigez-la dans les Préférences.</translation>
    </message>
    <message>
        <source>The server refused the user name or password; enter them in Preferences.</source>
        <translation>Le serveur a refusé le nom d&apos;utilisateur ou le mot de passe ; saisissez-les dans les Préférences.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted; check the address, or have the system trust the certificate.</source>
        <translation>Le certificat du serveur n&apos;est pas reconnu ; vérifiez l&apos;adresse, ou faites reconnaître le certificat par le système.</translation>
    </message>
    <message>
        <source>The sync address is not a calendar; choose a calendar in Preferences.</source>
        <translation>L&apos;adresse de synchronisation n&apos;est pas un calendrier ; choisissez un calendrier dans les Préférences.</translation>
    </message>
    <message>
        <source>The server answered with error %1; the notes will be sent at the next sync.</source>
        <translation>Le serveur a répondu par l&apos;erreur %1 ; les notes seront envoyées à la prochaine synchronisation.</translation>
    </message>
    <message>
        <source>The server cannot be reached; the notes will be sent when it can.</source>
        <translation>Le serveur est injoignable ; les notes seront envoyées dès qu&apos;il le sera.</translation>
    </message>
</context>
<context>
    <name>TCalendarDiscovery</name>
    <message>
        <source>No calendars were found at this address; check it, or enter the address of a calendar.</source>
        <translation>Aucun calendrier n&apos;a été trouvé à cette adresse ; vérifiez-la, ou saisissez l&apos;adresse d&apos;un calendrier.</translation>
    </message>
    <message>
        <source>No calendar home was found to make the calendar in.</source>
        <translation>Aucun dossier de calendriers n&apos;a été trouvé pour y créer le calendrier.</translation>
    </message>
</context>
<context>
    <name>TCalendarFeed</name>
    <message>
        <source>curl, which fetches calendars from the web, is not installed.</source>
        <translation>curl, qui récupère les calendriers sur le web, n’est pas installé.</translation>
    </message>
    <message>
        <source>the copy cannot be saved.</source>
        <translation>la copie ne peut pas être enregistrée.</translation>
    </message>
    <message>
        <source>it is not an iCalendar file.</source>
        <translation>ce n’est pas un fichier iCalendar.</translation>
    </message>
    <message>
        <source>the server answered %1.</source>
        <translation>le serveur a répondu %1.</translation>
    </message>
    <message>
        <source>the cache folder cannot be made.</source>
        <translation>le dossier de cache ne peut pas être créé.</translation>
    </message>
    <message>
        <source>only https:// is fetched from other computers.</source>
        <translation>seul https:// est utilisé pour les autres ordinateurs.</translation>
    </message>
    <message>
        <source>it is not a web address.</source>
        <translation>ce n’est pas une adresse web.</translation>
    </message>
    <message>
        <source>curl ended with code %1.</source>
        <translation>curl s’est terminé avec le code %1.</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted.</source>
        <translation>le certificat du serveur n’est pas digne de confiance.</translation>
    </message>
    <message>
        <source>it redirects more than %1 times.</source>
        <translation>il redirige plus de %1 fois.</translation>
    </message>
    <message>
        <source>the server did not answer in time.</source>
        <translation>le serveur n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>the server cannot be reached.</source>
        <translation>le serveur est injoignable.</translation>
    </message>
    <message>
        <source>it redirects to an address that is not https://.</source>
        <translation>il redirige vers une adresse qui n’est pas en https://.</translation>
    </message>
    <message>
        <source>Cannot fetch the calendar “%1”: %2</source>
        <extracomment>%2 is the reason, which ends the sentence.</extracomment>
        <translation>Impossible de récupérer le calendrier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not an https:// or webcal:// address.</source>
        <translation>ce n’est pas une adresse https:// ou webcal://.</translation>
    </message>
</context>
<context>
    <name>TCalendarFile</name>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>c&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file.</source>
        <translation>c&apos;est un tube nommé (FIFO), pas un fichier.</translation>
    </message>
    <message>
        <source>it is a socket, not a file.</source>
        <translation>c&apos;est un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>it is a device, not a file.</source>
        <translation>c&apos;est un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any calendar holds.</source>
        <translation>il dépasse %1 Mo, plus que ne contient aucun calendrier.</translation>
    </message>
</context>
<context>
    <name>TCalendarFolder</name>
    <message>
        <source>it holds more than %1 files or %2 MB; only the first of them are shown.</source>
        <translation>il contient plus de %1 fichiers ou %2 Mo ; seuls les premiers sont affichés.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Open Preferences in the running calendar (starts one if none runs).</source>
        <translation>Ouvre les Préférences dans le calendrier lancé (en lance un si aucun ne tourne).</translation>
    </message>
    <message>
        <source>Open the About box in the running calendar (starts one if none runs).</source>
        <translation>Ouvre la fenêtre «&#xa0;À propos de Zorvell&#xa0;» dans le calendrier lancé (en lance un si aucun ne tourne).</translation>
    </message>
    <message>
        <source>Close the running calendar.</source>
        <translation>Ferme le calendrier lancé.</translation>
    </message>
    <message>
        <source>Give the running calendar the keyboard focus (starts one if none runs); bind it to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Donne le focus clavier au calendrier lancé (en lance un si aucun ne tourne)&#xa0;; associez cette option à une touche dans les réglages du clavier de votre bureau.</translation>
    </message>
    <message>
        <source>Write every note to the iCalendar file %1 and exit.</source>
        <translation>Écrit toutes les notes dans le fichier iCalendar %1 et quitte.</translation>
    </message>
    <message>
        <source>Add the events of the iCalendar file %1 to the notes and exit.</source>
        <translation>Ajoute les événements du fichier iCalendar %1 aux notes et quitte.</translation>
    </message>
    <message>
        <source>Debug mode: the calendar stays at a fixed place in front of the desktop, and more than one copy may run.</source>
        <translation>Mode débogage&#xa0;: le calendrier reste à une place fixe devant le bureau, et plusieurs copies peuvent tourner.</translation>
    </message>
    <message>
        <source>Unexpected argument “%1”.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Give at most one of --preferences, --about, --quit, --focus, --export and --import.</source>
        <translation>Donnez au plus une option parmi --preferences, --about, --quit, --focus, --export et --import.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 demande un nom de fichier.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Usage: zorvell [option]</source>
        <translation>Utilisation&#xa0;: zorvell [option]</translation>
    </message>
    <message>
        <source>A month calendar on the desktop.</source>
        <translation>Un calendrier mensuel sur le bureau.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -display &lt;name&gt;, -platform &lt;name&gt; and -style &lt;name&gt;, are passed on to Qt.</source>
        <translation>Les options propres à Qt, comme -display &lt;nom&gt;, -platform &lt;nom&gt; et -style &lt;nom&gt;, sont transmises à Qt.</translation>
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
    <name>TCustomSimpleCalendar</name>
    <message>
        <source>(this note cannot be read)</source>
        <translation>(cette note est illisible)</translation>
    </message>
</context>
<context>
    <name>TDesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>TICalendarCommands</name>
    <message>
        <source>Export iCalendar</source>
        <translation>Exporter en iCalendar</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>Importer un iCalendar</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Fichiers iCalendar (*.ics);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>1 note exported to “%1”.</source>
        <translation>1 note exportée vers «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to “%1”.</source>
        <translation>
            <numerusform>%n note exportée vers «&#xa0;%1&#xa0;».</numerusform>
            <numerusform>%n notes exportées vers «&#xa0;%1&#xa0;».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TICalendarTransfer</name>
    <message>
        <source>1 note added from “%1”.</source>
        <translation>1 note ajoutée depuis «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>%n notes added from “%1”.</source>
        <translation>
            <numerusform>%n note ajoutée depuis «&#xa0;%1&#xa0;».</numerusform>
            <numerusform>%n notes ajoutées depuis «&#xa0;%1&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <source>1 was already in its note.</source>
        <translation>1 événement figurait déjà dans sa note.</translation>
    </message>
    <message numerus="yes">
        <source>%n were already in their notes.</source>
        <translation>
            <numerusform>%n événement figurait déjà dans sa note.</numerusform>
            <numerusform>%n événements figuraient déjà dans leurs notes.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without a date was skipped.</source>
        <translation>1 événement sans date a été ignoré.</translation>
    </message>
    <message numerus="yes">
        <source>%n events without a date were skipped.</source>
        <translation>
            <numerusform>%n événement sans date a été ignoré.</numerusform>
            <numerusform>%n événements sans date ont été ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event with a bad date was skipped.</source>
        <translation>1 événement à la date invalide a été ignoré.</translation>
    </message>
    <message numerus="yes">
        <source>%n events with a bad date were skipped.</source>
        <translation>
            <numerusform>%n événement à la date invalide a été ignoré.</numerusform>
            <numerusform>%n événements à la date invalide ont été ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without text was skipped.</source>
        <translation>1 événement sans texte a été ignoré.</translation>
    </message>
    <message numerus="yes">
        <source>%n events without text were skipped.</source>
        <translation>
            <numerusform>%n événement sans texte a été ignoré.</numerusform>
            <numerusform>%n événements sans texte ont été ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 broken line was skipped.</source>
        <translation>1 ligne illisible a été ignorée.</translation>
    </message>
    <message numerus="yes">
        <source>%n broken lines were skipped.</source>
        <translation>
            <numerusform>%n ligne illisible a été ignorée.</numerusform>
            <numerusform>%n lignes illisibles ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot export the notes to “%1”: %2.</source>
        <translation>Impossible d’exporter les notes vers «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: it is not an iCalendar file.</source>
        <translation>Impossible d’importer «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un fichier iCalendar.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: it holds no events.</source>
        <translation>Impossible d’importer «&#xa0;%1&#xa0;»&#xa0;: il ne contient aucun événement.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: %2</source>
        <translation>Impossible d’importer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TReadOnlyCalendars</name>
    <message>
        <source>it is not an iCalendar file.</source>
        <translation>ce n&apos;est pas un fichier iCalendar.</translation>
    </message>
    <message>
        <source>Cannot read the calendar “%1”: %2</source>
        <extracomment>%2 is the reason, which ends the sentence.</extracomment>
        <translation>Impossible de lire le calendrier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TSimpleCalendarAccessible</name>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>no note</source>
        <translation>pas de note</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A day&apos;s long date, then its note.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The month shown, then its focus day with the day&apos;s note.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TSimpleCalendarEvents</name>
    <message>
        <source>The note of day %1 in &quot;%2&quot; is not plain text</source>
        <translation>La note du jour %1 dans «&#xa0;%2&#xa0;» n&apos;est pas du texte brut</translation>
    </message>
    <message>
        <source>The note of %1 was changed both here and in &quot;%2&quot;: both texts are kept, the one typed here first.</source>
        <translation>La note du %1 a été modifiée ici et dans «&#xa0;%2&#xa0;»&#xa0;: les deux textes sont conservés, celui saisi ici en premier.</translation>
    </message>
    <message>
        <source>The notes are kept here and saved once the file can be read again.</source>
        <translation>Les notes sont conservées ici et enregistrées dès que le fichier pourra de nouveau être lu.</translation>
    </message>
    <message>
        <source>Cannot read the notes file “%1”: %2.</source>
        <translation>Impossible de lire le fichier des notes «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot save the notes file “%1”: %2.</source>
        <translation>Impossible d’enregistrer le fichier des notes «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>TSimpleHintWindow</name>
    <message>
        <source>continued</source>
        <translation>suite</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>toute la journée</translation>
    </message>
</context>
<context>
    <name>TSyncAccountPanel</name>
    <message>
        <source>The server address is not a complete web address. Write it in full, as https://dav.example.com/.</source>
        <translation>L&apos;adresse du serveur n&apos;est pas une adresse web complète. Écrivez-la en entier, par exemple https://dav.example.com/.</translation>
    </message>
    <message>
        <source>The server address holds a password. The address is saved in the settings file as it is written: remove the password from it and type it in the Password field, which keeps it in the keyring.</source>
        <translation>L&apos;adresse du serveur contient un mot de passe. L&apos;adresse est enregistrée telle quelle dans le fichier de réglages : retirez-en le mot de passe et saisissez-le dans le champ Mot de passe, qui le garde dans le trousseau.</translation>
    </message>
    <message>
        <source>The server address must start with https://.</source>
        <translation>L&apos;adresse du serveur doit commencer par https://.</translation>
    </message>
    <message>
        <source>Plain http:// sends the password and the notes unencrypted, so it is only accepted for a server on this computer (localhost, 127.0.0.1 or ::1). Use https:// for this server.</source>
        <translation>Le simple http:// envoie le mot de passe et les notes sans chiffrement ; il n&apos;est donc accepté que pour un serveur sur cet ordinateur (localhost, 127.0.0.1 ou ::1). Utilisez https:// pour ce serveur.</translation>
    </message>
    <message>
        <source>Server &amp;URL</source>
        <translation>&amp;URL du serveur</translation>
    </message>
    <message>
        <source>User &amp;name</source>
        <translation>Nom d&apos;utili&amp;sateur</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>&amp;Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Sync now</source>
        <translation>S&amp;ynchroniser maintenant</translation>
    </message>
    <message>
        <source>The password will be kept in the desktop&apos;s keyring, never in Zorvell&apos;s files.</source>
        <translation>Le mot de passe sera gardé dans le trousseau du bureau, jamais dans les fichiers de Zorvell.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the password...</source>
        <translation>Demande du mot de passe au trousseau du bureau...</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Le mot de passe est gardé dans le trousseau du bureau.</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept for this session only and must be entered again after Zorvell restarts.</source>
        <translation>Aucun trousseau n&apos;est disponible : le mot de passe n&apos;est gardé que pour cette session et devra être saisi de nouveau après le redémarrage de Zorvell.</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>Dernière synchronisation : %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Find calen&amp;dars</source>
        <translation>Chercher les ca&amp;lendriers</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Choose a calendar</source>
        <translation>Choisir un calendrier</translation>
    </message>
    <message>
        <source>New c&amp;alendar</source>
        <translation>Nouv&amp;eau calendrier</translation>
    </message>
    <message>
        <source>Makes the calendar “%1” on the server for the notes.</source>
        <translation>Crée sur le serveur le calendrier « %1 » pour les notes.</translation>
    </message>
    <message>
        <source>Write the server address first, as https://dav.example.com/.</source>
        <translation>Écrivez d’abord l’adresse du serveur, comme https://dav.example.com/.</translation>
    </message>
    <message>
        <source>The calendar “%1” was made; the notes will sync with it.</source>
        <translation>Le calendrier « %1 » a été créé ; les notes seront synchronisées avec lui.</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>Recherche des calendriers...</translation>
    </message>
    <message>
        <source>There is no calendar there yet: make a new one for the notes.</source>
        <translation>Il n’y a pas encore de calendrier à cette adresse : créez-en un pour les notes.</translation>
    </message>
    <message>
        <source>1 calendar found: choose it for the notes, or make a new one.</source>
        <translation>1 calendrier trouvé : choisissez-le pour les notes, ou créez-en un nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars found: choose the one for the notes, or make a new one.</source>
        <translation>
            <numerusform>%n calendrier trouvé : choisissez-le pour les notes, ou créez-en un nouveau.</numerusform>
            <numerusform>%n calendriers trouvés : choisissez celui des notes, ou créez-en un nouveau.</numerusform>
        </translation>
    </message>
    <message>
        <source>Making the calendar “%1”...</source>
        <translation>Création du calendrier « %1 »...</translation>
    </message>
</context>
<context>
    <name>TSyncPass</name>
    <message>
        <source>The server holds another event where a note belongs; the notes will be sent at the next sync.</source>
        <translation>Le serveur a un autre événement à la place d&apos;une note ; les notes seront envoyées à la prochaine synchronisation.</translation>
    </message>
    <message>
        <source>The notes are in sync.</source>
        <translation>Les notes sont synchronisées.</translation>
    </message>
    <message>
        <source>The notes are switched off in Preferences; switch them on to sync them.</source>
        <translation>Les notes sont désactivées dans les Préférences ; activez-les pour les synchroniser.</translation>
    </message>
    <message>
        <source>Cannot save the server&apos;s other events to “%1”: %2.</source>
        <translation>Impossible d’enregistrer les autres événements du serveur dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>TTolvaneZorvellMainForm</name>
    <message>
        <source>Calendar files</source>
        <translation>Fichiers de calendrier</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Close Zorvell</source>
        <translation>&amp;Quitter Zorvell</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À pr&amp;opos...</translation>
    </message>
    <message>
        <source>&amp;Import iCalendar...</source>
        <translation>&amp;Importer un iCalendar...</translation>
    </message>
    <message>
        <source>&amp;Export iCalendar...</source>
        <translation>E&amp;xporter en iCalendar...</translation>
    </message>
    <message>
        <source>Notes synced at %1</source>
        <translation>Notes synchronisées à %1</translation>
    </message>
</context>
<context>
    <name>TXMLRegistryFile</name>
    <message>
        <source>Cannot read the settings file “%1”: %2.</source>
        <translation>Impossible de lire le fichier des paramètres «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Unable to save the settings to “%1”.</source>
        <translation>Impossible d’enregistrer les paramètres dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unable to save the settings to “%1”: %2.</source>
        <translation>Impossible d’enregistrer les paramètres dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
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
        <source>Files: %1</source>
        <translation>Fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Noyau %1</translation>
    </message>
    <message>
        <source>Total Memory: %1</source>
        <translation>Mémoire totale&#xa0;: %1</translation>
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
    <message>
        <source>&amp;General</source>
        <translation>&amp;Général</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>No&amp;tes</translation>
    </message>
    <message>
        <source>Click on the Calendar &amp;below to change the colour of an area.</source>
        <translation>Cliquez sur le calendrier ci-&amp;dessous pour changer la couleur d&apos;une zone.</translation>
    </message>
    <message>
        <source>Calendar preview: click an area to change its colour</source>
        <translation>Aperçu du calendrier&#xa0;: cliquez sur une zone pour changer sa couleur</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Gauche (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>Haut (&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <translation>É&amp;cran</translation>
    </message>
    <message>
        <source>&amp;First day of week</source>
        <translation>&amp;Premier jour de la semaine</translation>
    </message>
    <message>
        <source>First &amp;weekend day</source>
        <translation>Premier jour du &amp;week-end</translation>
    </message>
    <message>
        <source>&amp;Second weekend day</source>
        <translation>&amp;Second jour du week-end</translation>
    </message>
    <message>
        <source>&amp;Automatically start Zorvell on Startup.</source>
        <translation>&amp;Lancer Zorvell automatiquement à l&apos;ouverture de session.</translation>
    </message>
    <message>
        <source>Show wee&amp;k numbers</source>
        <translation>Afficher les numéros de se&amp;maine</translation>
    </message>
    <message>
        <source>Calendar s&amp;hortcut</source>
        <translation>R&amp;accourci du calendrier</translation>
    </message>
    <message>
        <source>Calendar shortcut</source>
        <translation>Raccourci du calendrier</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>This desktop lets no program take a key: bind &quot;zorvell --focus&quot; to a key in its keyboard settings instead.</source>
        <translation>Ce bureau ne laisse aucun programme prendre une touche : associez plutôt « zorvell --focus » à une touche dans ses réglages du clavier.</translation>
    </message>
    <message>
        <source>Press a key with Ctrl, Alt or Meta here to reach the calendar from any program.</source>
        <translation>Appuyez ici sur une touche avec Ctrl, Alt ou Méta pour atteindre le calendrier depuis n&apos;importe quel programme.</translation>
    </message>
    <message>
        <source>%1 gives the calendar the keyboard from any program.</source>
        <translation>%1 donne le clavier au calendrier depuis n&apos;importe quel programme.</translation>
    </message>
    <message>
        <source>Another program already uses %1: choose another key.</source>
        <translation>Un autre programme utilise déjà %1 : choisissez une autre touche.</translation>
    </message>
    <message>
        <source>No key of this keyboard types %1.</source>
        <translation>Aucune touche de ce clavier ne produit %1.</translation>
    </message>
    <message>
        <source>%1 is typed in every program: add Ctrl, Alt or Meta.</source>
        <translation>%1 se tape dans tous les programmes : ajoutez Ctrl, Alt ou Méta.</translation>
    </message>
    <message>
        <source>Colo&amp;ur</source>
        <translation>Co&amp;uleur</translation>
    </message>
    <message>
        <source>S&amp;how alert when event is today</source>
        <translation>Afficher une &amp;alerte pour une note du jour</translation>
    </message>
    <message>
        <source>&amp;Delete events that are in the past</source>
        <translation>Supprim&amp;er les notes passées</translation>
    </message>
    <message>
        <source>As a box</source>
        <translation>Dans une fenêtre</translation>
    </message>
    <message>
        <source>As a desktop notification</source>
        <translation>En notification du bureau</translation>
    </message>
    <message>
        <source>Alert st&amp;yle</source>
        <translation>St&amp;yle d&apos;alerte</translation>
    </message>
    <message>
        <source>Calenda&amp;r files</source>
        <translation>F&amp;ichiers de calendrier</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>Fichiers de calendrier</translation>
    </message>
    <message>
        <source>Add f&amp;ile...</source>
        <translation>Ajouter un fic&amp;hier...</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Aper&amp;çu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (principal)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non connecté)</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Fichiers iCalendar (*.ics);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>E&amp;nabled</source>
        <translation>Acti&amp;ver les notes</translation>
    </message>
    <message>
        <source>Synchroni&amp;ze</source>
        <translation>Synchronisation (&amp;K)</translation>
    </message>
    <message>
        <source>Add fo&amp;lder...</source>
        <translation>Ajouter un &amp;dossier...</translation>
    </message>
    <message>
        <source>Add addre&amp;ss...</source>
        <translation>Ajouter une adre&amp;sse...</translation>
    </message>
    <message>
        <source>Se&amp;t colour...</source>
        <translation>&amp;Choisir la couleur...</translation>
    </message>
    <message>
        <source>Display na&amp;me</source>
        <translation>No&amp;m affiché</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>Calendar folder</source>
        <translation>Dossier de calendrier</translation>
    </message>
    <message>
        <source>Calendar address</source>
        <translation>Adresse de calendrier</translation>
    </message>
    <message>
        <source>The address of a published calendar (https:// or webcal://):</source>
        <translation>L’adresse d’un calendrier publié (https:// ou webcal://)&#xa0;:</translation>
    </message>
    <message>
        <source>“%1” cannot be added: %2</source>
        <translation>Impossible d’ajouter «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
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
        <source>line %1, column %2 is not well-formed XML</source>
        <translation>la ligne %1, colonne %2 n’est pas du XML bien formé</translation>
    </message>
    <message>
        <source>line %1, column %2 nests elements more than %3 deep</source>
        <translation>la ligne %1, colonne %2 imbrique des éléments sur plus de %3 niveaux</translation>
    </message>
    <message>
        <source>line %1, column %2 is not what this file holds</source>
        <translation>la ligne %1, colonne %2 contient ce que ce fichier ne doit pas contenir</translation>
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
    <message>
        <source>The running Zorvell cannot be reached.</source>
        <translation>Le Zorvell lancé est injoignable.</translation>
    </message>
    <message>
        <source>Zorvell is not running.</source>
        <translation>Zorvell n’est pas lancé.</translation>
    </message>
</context>
</TS>
